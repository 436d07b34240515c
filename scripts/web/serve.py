#!/usr/bin/env python3
"""Serves the web build as a web site should: each file in the smallest form the browser takes
(the build's .br or .gz copy, with Content-Encoding), with its type, and with how long a browser
may keep it: for good for the files named by their content, never without asking for the page,
the service worker and the rest.
  scripts/web/serve.py [--port N] [--bind ADDRESS] [--mount /PREFIX/=DIR] DIR
It prints the address it serves at on its first line (a port of 0 takes a free one)."""
import argparse
import os
import re
import sys
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import unquote, urlsplit

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}
# steelfront.0123456789ab.wasm: the name changes whenever the content does.
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
ENCODINGS = ((".br", "br"), (".gz", "gzip"))


class Handler(SimpleHTTPRequestHandler):
    mounts: dict = {}
    extensions_map = {**SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def translate_path(self, path):
        clean = unquote(urlsplit(path).path)
        for prefix, folder in self.mounts.items():
            if clean.startswith(prefix):
                rest = clean[len(prefix):]
                parts = [p for p in rest.split("/") if p not in ("", ".", "..")]
                return os.path.join(folder, *parts)
        return super().translate_path(path)

    def accepted(self):
        """The encodings the request's Accept-Encoding takes (any but those weighed q=0)."""
        taken = set()
        for part in self.headers.get("Accept-Encoding", "").split(","):
            coding, _, params = part.partition(";")
            q = params.strip()
            if not re.fullmatch(r"q=0(\.0*)?", q):
                taken.add(coding.strip().lower())
        return taken

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        name = os.path.basename(path)
        if name.endswith((".br", ".gz")) or not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        # The smallest form the browser takes: an image is sent as it is.
        body, encoding = path, None
        accepted = self.accepted()
        for suffix, coding in ENCODINGS:
            copy = path + suffix
            if coding in accepted and os.path.isfile(copy) and os.path.getsize(copy) < os.path.getsize(body):
                body, encoding = copy, coding
        f = open(body, "rb")
        try:
            size = os.fstat(f.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Length", str(size))
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
            if CONTENT_NAMED.search(name):
                self.send_header("Cache-Control", "public, max-age=31536000, immutable")
            else:
                self.send_header("Cache-Control", "no-cache")
            self.send_header("X-Content-Type-Options", "nosniff")
            self.end_headers()
            return f
        except BaseException:
            f.close()
            raise

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--mount", action="append", default=[], metavar="/PREFIX/=DIR",
                        help="serve DIR at /PREFIX/ as well")
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    parser.add_argument("dir")
    args = parser.parse_args()
    mounts = {}
    for m in args.mount:
        prefix, _, folder = m.partition("=")
        if not (prefix.startswith("/") and prefix.endswith("/") and folder):
            parser.error(f"--mount takes /PREFIX/=DIR, not {m}")
        mounts[prefix] = os.path.abspath(folder)
    Handler.mounts = mounts
    server = ThreadingHTTPServer((args.bind, args.port), partial(Handler, directory=args.dir))
    server.verbose = not args.quiet
    host, port = server.server_address[:2]
    print(f"http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    sys.exit(0)


if __name__ == "__main__":
    main()
