#!/usr/bin/env python3
"""A small HTTP server for tests, bound to 127.0.0.1 only.

Serves the files of --root at their paths, plus test endpoints under /_/:
  /_/status/<code>          answers <code> with the body "status <code>"
  /_/bytes/<n>              n bytes (Content-Length set)
  /_/slow/<seconds>         announces 1000 bytes, sends 10, waits, then sends the rest
  /_/drip/<chunks>/<ms>     chunks of 100 bytes, <ms> milliseconds apart (Content-Length set)
  /_/redirect?to=<url>      302 to <url>
Each request is appended to --log as "<METHOD> <path>". Prints "PORT <n>" once
listening. Stops by itself when its parent process goes away or after --lifetime
seconds.
"""

import argparse
import http.server
import os
import sys
import threading
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "FixtureServer/1"

    def log_message(self, fmt, *args):  # keep test output quiet
        pass

    def record(self):
        log = self.server.request_log
        if log:
            with self.server.log_lock, open(log, "a", encoding="utf-8") as f:
                f.write(f"{self.command} {self.path}\n")

    def send_body(self, code, body, content_type="application/octet-stream", headers=None):
        self.send_response(code)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (headers or {}).items():
            self.send_header(k, v)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def do_HEAD(self):
        self.do_GET()

    def do_GET(self):
        self.record()
        url = urllib.parse.urlsplit(self.path)
        parts = [p for p in url.path.split("/") if p]
        try:
            if parts[:1] == ["_"]:
                self.special(parts[1:], urllib.parse.parse_qs(url.query))
            else:
                self.file(parts)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def special(self, parts, query):
        kind = parts[0] if parts else ""
        if kind == "status" and len(parts) == 2:
            code = int(parts[1])
            self.send_body(code, f"status {code}".encode(), "text/plain")
        elif kind == "bytes" and len(parts) == 2:
            n = int(parts[1])
            self.send_body(200, bytes((i * 7) % 251 for i in range(n)))
        elif kind == "slow" and len(parts) == 2:
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            if self.command == "HEAD":
                time.sleep(float(parts[1]))
                return
            self.wfile.write(b"s" * 10)
            self.wfile.flush()
            time.sleep(float(parts[1]))
            self.wfile.write(b"s" * 990)
        elif kind == "drip" and len(parts) == 3:
            chunks, delay = int(parts[1]), int(parts[2]) / 1000.0
            self.send_response(200)
            self.send_header("Content-Length", str(chunks * 100))
            self.end_headers()
            if self.command == "HEAD":
                return
            for _ in range(chunks):
                self.wfile.write(b"d" * 100)
                self.wfile.flush()
                time.sleep(delay)
        elif kind == "redirect" and "to" in query:
            self.send_body(302, b"", "text/plain", {"Location": query["to"][0]})
        else:
            self.send_body(404, b"no such endpoint", "text/plain")

    def file(self, parts):
        root = self.server.root
        if not root or any(p in (".", "..") for p in parts):
            self.send_body(404, b"not found", "text/plain")
            return
        path = os.path.join(root, *[urllib.parse.unquote(p) for p in parts])
        real_root = os.path.realpath(root)
        real = os.path.realpath(path)
        if not (real == real_root or real.startswith(real_root + os.sep)) or not os.path.isfile(real):
            self.send_body(404, b"not found", "text/plain")
            return
        with open(real, "rb") as f:
            self.send_body(200, f.read())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default="")
    parser.add_argument("--log", default="")
    parser.add_argument("--lifetime", type=float, default=600.0)
    args = parser.parse_args()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.root = args.root
    server.request_log = args.log
    server.log_lock = threading.Lock()

    parent = os.getppid()
    started = time.monotonic()

    def watchdog():
        while os.getppid() == parent and time.monotonic() - started < args.lifetime:
            time.sleep(0.2)
        os._exit(0)

    threading.Thread(target=watchdog, daemon=True).start()
    print(f"PORT {server.server_address[1]}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
