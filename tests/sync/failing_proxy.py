"""A proxy to a calendar server that answers the first N requests and then goes away, as a server
that falls over in the middle of a sync.

Usage: failing_proxy.py LISTEN_PORT TARGET_PORT N   (prints "ready" once it listens)
"""
import os
import sys

from forwarding_proxy import Forward, serve

listen_port, target_port, allowed = (int(value) for value in sys.argv[1:4])
served = 0


class FallOver(Forward):
    def received(self, body):
        global served
        if served >= allowed:
            os._exit(0)
        served += 1


FallOver.target_port = target_port
serve(listen_port, FallOver)
