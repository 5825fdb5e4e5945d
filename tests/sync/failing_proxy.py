"""A proxy to a calendar server that answers the first N requests and then goes away, as a server
that falls over in the middle of a sync.

Usage: failing_proxy.py LISTEN_PORT TARGET_PORT N   (prints "ready" once it listens)
"""
import http.client
import http.server
import os
import sys

listen_port, target_port, allowed = (int(value) for value in sys.argv[1:4])
served = 0


class Forward(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def forward(self):
        global served
        if served >= allowed:
            os._exit(0)
        served += 1
        length = int(self.headers.get("Content-Length", 0))
        body = self.rfile.read(length) if length else None
        headers = {name: value for name, value in self.headers.items() if name.lower() != "host"}
        connection = http.client.HTTPConnection("127.0.0.1", target_port)
        connection.request(self.command, self.path, body=body, headers=headers)
        answer = connection.getresponse()
        data = answer.read()
        self.send_response(answer.status)
        for name, value in answer.getheaders():
            if name.lower() not in ("content-length", "transfer-encoding", "connection"):
                self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = forward

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", listen_port), Forward)
print("ready", flush=True)
server.serve_forever()
