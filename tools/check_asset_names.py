#!/usr/bin/env python3
"""Checks the sprite and sound names the game's code uses against the assets.

Every name the code uses is a constant of game/state/asset_names.hpp (start-up checks those
against the sprite list and the sound bank); this reads the same lists from the source, and
also every name written as text anywhere else in game/, and reports:
  - a sprite name that assets/sprites.json lacks, or a sound name the sound bank lacks;
  - a name written as text outside the lists (start-up would not check it);
  - a name in the lists that no code uses.
Exits 1 if there is any. The sound bank's names are those game/sounds/sound_bank.cpp defines.

Usage: python3 tools/check_asset_names.py [REPOSITORY]   (default: this repository)
"""
import json
import re
import sys
from pathlib import Path

LITERAL = re.compile(r'"((?:s[A-Z]|snd)\w*)"')
LIST = re.compile(r"#define (SF_SPRITE_NAMES|SF_SOUND_NAMES)\(X\)((?:[^\n]*\\\n)*[^\n]*)")
ENTRY = re.compile(r"X\((\w+)\)")
BANK_ENTRY = re.compile(r'^\s*\{"(\w+)", ', re.MULTILINE)


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[1]
    game = root / "game"
    lists_file = game / "state" / "asset_names.hpp"
    bank_file = game / "sounds" / "sound_bank.cpp"
    sprites = set(json.loads((root / "assets" / "sprites.json").read_text())["sprites"])
    bank = set(BANK_ENTRY.findall(bank_file.read_text()))
    lists = {m.group(1): ENTRY.findall(m.group(2)) for m in LIST.finditer(lists_file.read_text())}
    listed_sprites, listed_sounds = lists.get("SF_SPRITE_NAMES", []), lists.get("SF_SOUND_NAMES", [])
    problems = []
    for name in listed_sprites:
        if name not in sprites:
            problems.append(f"{lists_file.relative_to(root)}: sprite {name} is not in assets/sprites.json")
    for name in listed_sounds:
        if name not in bank:
            problems.append(f"{lists_file.relative_to(root)}: sound {name} is not in the sound bank")
    code = ""
    for file in sorted(game.rglob("*.[ch]pp")):
        if file in (lists_file, bank_file):
            continue
        text = file.read_text(encoding="utf-8")
        code += text
        for number, line in enumerate(text.splitlines(), 1):
            for name in LITERAL.findall(line):
                known = name in sprites or name in bank
                problems.append(
                    f"{file.relative_to(root)}:{number}: {name} written as text"
                    + ("; use its constant from game/state/asset_names.hpp" if known
                       else ", and neither a sprite nor a sound of the assets"))
    for name in listed_sprites + listed_sounds:
        if not re.search(r"\b" + name + r"\b", code):
            problems.append(f"{lists_file.relative_to(root)}: {name} is listed but no code uses it")
    for p in problems:
        print("check_asset_names: " + p)
    if not problems:
        print(f"check_asset_names: the code's {len(listed_sprites)} sprite and "
              f"{len(listed_sounds)} sound names are all in the assets")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
