#!/usr/bin/env python3
"""Checks that the game's folders include one another without a cycle.

Each subsystem folder of game/ (battle, player, state ...) is one node, and each file directly
in game/ is a node of its own (game.cpp registers everything; small shared helpers sit beside
it). A folder that includes a header of another depends on it. Prints each dependency on a
cycle, with an include that makes it, and exits 1 if there is any.

Usage: python3 tools/check_folders.py [GAME_DIR]   (default: the repository's game/)
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

INCLUDE = re.compile(r'^#include "game/([^"]+)"', re.MULTILINE)


def node(path):
    """The folder a path below game/ belongs to, or the file's own name beside them."""
    parts = Path(path).parts
    return parts[0] if len(parts) > 1 else parts[0].split(".")[0] + " (in game/)"


def dependencies(game):
    deps = defaultdict(lambda: defaultdict(list))
    for file in sorted(game.rglob("*.[ch]pp")):
        source = node(file.relative_to(game))
        for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            target = node(included)
            if target != source:
                deps[source][target].append(f"{file.relative_to(game.parent)} -> game/{included}")
    return deps


def reaches(deps, start, goal):
    seen, todo = set(), [start]
    while todo:
        at = todo.pop()
        if at == goal:
            return True
        if at not in seen:
            seen.add(at)
            todo.extend(deps.get(at, {}))
    return False


def main(argv):
    game = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[1] / "game"
    deps = dependencies(game)
    problems = 0
    for source in sorted(deps):
        for target, includes in sorted(deps[source].items()):
            if reaches(deps, target, source):
                problems += 1
                print(f"check_folders: {source} includes {target}, which leads back to {source}: "
                      f"{includes[0]}")
    if not problems:
        print(f"check_folders: the {len(deps)} parts of {game} include one another without a cycle")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
