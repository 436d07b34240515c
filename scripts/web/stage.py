#!/usr/bin/env python3
"""Lays out the web build for serving: the page, its code and assets named by their content
(so a server may let browsers keep them for good), the icons and the manifest, and the service
worker that keeps this build for offline play under a version made from all of it.
  scripts/web/stage.py APP_BUILD_DIR WEB_SOURCE_DIR OUT_DIR"""
import hashlib
import json
import shutil
import sys
from pathlib import Path

ICONS = ["favicon.png", "apple-touch-icon.png", "icon-192.png", "icon-512.png", "icon-maskable-512.png"]


def digest(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()[:12]


def replace_once(text: str, old: str, new: str, where: str) -> str:
    """A name the build's output must hold exactly where expected: a toolchain that writes it
    otherwise stops the build rather than leaves a page that cannot find its files."""
    if text.count(old) < 1:
        sys.exit(f"stage: {where} does not name {old}")
    return text.replace(old, new)


def main() -> None:
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    app, source, out = (Path(a) for a in sys.argv[1:])
    wasm = (app / "steelfront.wasm").read_bytes()
    data = (app / "steelfront.data").read_bytes()
    names = {
        "steelfront.wasm": f"steelfront.{digest(wasm)}.wasm",
        "steelfront.data": f"steelfront.{digest(data)}.data",
    }
    script = (app / "steelfront.js").read_text(encoding="utf-8")
    for plain, named in names.items():
        script = replace_once(script, f'"{plain}"', f'"{named}"', "steelfront.js")
    script_bytes = script.encode("utf-8")
    names["steelfront.js"] = f"steelfront.{digest(script_bytes)}.js"

    page = (app / "steelfront.html").read_text(encoding="utf-8")
    page = replace_once(page, 'src="steelfront.js"', f'src="{names["steelfront.js"]}"', "the page")
    # What the loading bar counts to: the bytes of the code and the assets as the page reads them.
    page = replace_once(page, "const gameBytes = { wasm: 0, data: 0 };",
                        f"const gameBytes = {{ wasm: {len(wasm)}, data: {len(data)} }};", "the page")

    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    contents = {
        "index.html": page.encode("utf-8"),
        names["steelfront.js"]: script_bytes,
        names["steelfront.wasm"]: wasm,
        names["steelfront.data"]: data,
        "manifest.webmanifest": (source / "manifest.webmanifest").read_bytes(),
        "icon.svg": (source.parent.parent / "assets" / "icon.svg").read_bytes(),
    }
    for icon in ICONS:
        contents[icon] = (app / icon).read_bytes()
    for name, body in contents.items():
        (out / name).write_bytes(body)

    # The build's version: every file it serves, by name and content.
    whole = hashlib.sha256()
    for name in sorted(contents):
        whole.update(name.encode() + b"\0" + contents[name] + b"\0")
    cached = ["./"] + sorted(n for n in contents if n != "index.html")
    worker = (source / "service_worker.js").read_text(encoding="utf-8")
    worker = replace_once(worker, "'@BUILD@'", json.dumps(whole.hexdigest()[:16]), "the worker")
    worker = replace_once(worker, "@FILES@", json.dumps(cached), "the worker")
    (out / "service-worker.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
