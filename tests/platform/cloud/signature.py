#!/usr/bin/python3
"""signature.py VANTOR-TABLES: signs each request that the program sends a second time, sharing no code with it."""

import hashlib
import hmac
import http.server
import os
import re
import secrets
import subprocess
import sys
import threading

KEY_ID, SECRET = "TESTKEY", secrets.token_urlsafe(24) + "+/"
verdicts = []


def expected_authorization(path, headers, body):
    names = re.search(r"SignedHeaders=([^,]+)", headers["Authorization"])[1]
    assert {"host", "x-amz-date", "x-amz-target"} <= set(names.split(";"))
    listed = "".join(f"{name}:{headers[name].strip()}\n" for name in sorted(names.split(";")))
    canonical = "\n".join(["POST", path, "", listed, names, hashlib.sha256(body).hexdigest()])
    stamp = headers["X-Amz-Date"]
    scope = [stamp[:8], "us-east-2", "dynamodb", "aws4_request"]
    text = "\n".join(["AWS4-HMAC-SHA256", stamp, "/".join(scope), hashlib.sha256(canonical.encode()).hexdigest()])
    key = ("AWS4" + SECRET).encode()
    for step in scope + [text]:
        key = hmac.digest(key, step.encode(), "sha256")
    return f"AWS4-HMAC-SHA256 Credential={KEY_ID}/{'/'.join(scope)}, SignedHeaders={names}, Signature={key.hex()}"


class Verifier(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        verdicts.append(self.headers["Authorization"] == expected_authorization(self.path, self.headers, body))
        self.send_response_only(200)
        self.end_headers()
        self.wfile.write(b'{"Table": {"TableStatus": "ACTIVE"}}')


server = http.server.HTTPServer(("127.0.0.1", 0), Verifier)
threading.Thread(target=server.serve_forever, daemon=True).start()
subprocess.run(sys.argv[1:], check=True, env=os.environ | {
    "AWS_ENDPOINT_URL": f"http://127.0.0.1:{server.server_port}",
    "AWS_ACCESS_KEY_ID": KEY_ID, "AWS_SECRET_ACCESS_KEY": SECRET})
print(f"{sum(verdicts)} of {len(verdicts)} signatures are right")
sys.exit(0 if verdicts and all(verdicts) else 1)
