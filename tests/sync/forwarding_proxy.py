"""What the test proxies share: a handler that forwards every request to a calendar server on this
computer and sends its answer back, with hooks for what a proxy changes on the way."""
import http.client
import http.server


class Forward(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    target_port = 0

    def received(self, body):
        """Called with each request's body before it is forwarded."""

    def answer(self, status, data):
        """The body sent back for the server's answer."""
        return data

    def forward(self):
        length = int(self.headers.get("Content-Length", 0))
        body = self.rfile.read(length) if length else None
        self.received(body)
        # Unpacked answers only, so that a proxy can read what it forwards.
        headers = {
            name: value for name, value in self.headers.items() if name.lower() not in ("host", "accept-encoding")
        }
        connection = http.client.HTTPConnection("127.0.0.1", self.target_port)
        connection.request(self.command, self.path, body=body, headers=headers)
        answer = connection.getresponse()
        data = self.answer(answer.status, answer.read())
        self.send_response(answer.status)
        for name, value in answer.getheaders():
            if name.lower() not in ("content-length", "transfer-encoding", "connection", "content-encoding"):
                self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = forward

    def log_message(self, *args):
        pass


def serve(listen_port, handler):
    server = http.server.HTTPServer(("127.0.0.1", listen_port), handler)
    print("ready", flush=True)
    server.serve_forever()
