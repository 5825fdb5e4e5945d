"""A proxy to a calendar server that makes it look like one without some properties: each property
named in HIDDEN_FILE (local names such as "getctag sync-token", read at every request) is answered
in a 404 propstat, as a server that lacks it answers. Each request is logged to LOG_FILE as its
method and the root element of its body ("PROPFIND propfind", "REPORT calendar-query").

Usage: hiding_proxy.py LISTEN_PORT TARGET_PORT HIDDEN_FILE LOG_FILE   (prints "ready" once it listens)
"""
import sys
import xml.etree.ElementTree as ElementTree

from forwarding_proxy import Forward, serve

listen_port, target_port = int(sys.argv[1]), int(sys.argv[2])
hidden_file, log_file = sys.argv[3], sys.argv[4]
DAV = "{DAV:}"

for prefix, uri in (("D", "DAV:"), ("C", "urn:ietf:params:xml:ns:caldav"), ("CS", "http://calendarserver.org/ns/")):
    ElementTree.register_namespace(prefix, uri)


def local_name(tag):
    return tag.rsplit("}", 1)[-1]


def root_name(body):
    try:
        return local_name(ElementTree.fromstring(body).tag) if body else "-"
    except ElementTree.ParseError:
        return "?"


def hide(body, hidden):
    """The multistatus with the hidden properties moved out of the found ones into a 404 propstat."""
    root = ElementTree.fromstring(body)
    for response in root.iter(DAV + "response"):
        missing = []
        for propstat in response.findall(DAV + "propstat"):
            status = propstat.find(DAV + "status")
            prop = propstat.find(DAV + "prop")
            if status is None or prop is None or " 200 " not in status.text + " ":
                continue
            for found in list(prop):
                if local_name(found.tag) in hidden:
                    prop.remove(found)
                    missing.append(found.tag)
            if len(prop) == 0:
                response.remove(propstat)
        if missing:
            propstat = ElementTree.SubElement(response, DAV + "propstat")
            prop = ElementTree.SubElement(propstat, DAV + "prop")
            for tag in missing:
                ElementTree.SubElement(prop, tag)
            ElementTree.SubElement(propstat, DAV + "status").text = "HTTP/1.1 404 Not Found"
    return ElementTree.tostring(root, encoding="utf-8", xml_declaration=True)


class Hide(Forward):
    def received(self, body):
        with open(log_file, "a", encoding="utf-8") as log:
            log.write(f"{self.command} {root_name(body)}\n")

    def answer(self, status, data):
        with open(hidden_file, encoding="utf-8") as names:
            hidden = set(names.read().split())
        if status == 207 and any(name.encode() in data for name in hidden):
            return hide(data, hidden)
        return data


Hide.target_port = target_port
serve(listen_port, Hide)
