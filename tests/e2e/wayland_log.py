# SPDX-License-Identifier: MIT
# The game's own Wayland protocol log, as libwayland writes it with WAYLAND_DEBUG=client: each
# request the game sends and each event it takes, one a line, after a time stamp. libwayland 1.21
# names an object interface@id; 1.23 names it interface#id, writes the event queue in braces
# before the message, and marks an event that reached no listener as discarded.

import re
from collections import namedtuple

MESSAGE = re.compile(
    r"^\[\s*(?P<milliseconds>\d+)\.(?P<microseconds>\d{3})\]\s+(?:\{[^}]*\}\s+)?(?P<discarded>discarded )?(?P<sent>-> )?"
    r"(?P<interface>\w+)[@#](?P<id>\d+)\.(?P<name>\w+)\((?P<arguments>.*)\)$"
)
OBJECT = re.compile(r"(?:new id )?(\w+)[@#](\d+)")
TEXT = re.compile(r'^"(.*)"$')

# `when` is the time stamp as libwayland writes it: the wall clock in microseconds, modulo 2^32.
Message = namedtuple("Message", "sent interface id name arguments when")


def messages(path):
    """The requests sent and the events taken, in their order, each with its arguments as text."""
    found = []
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            message = MESSAGE.match(line.strip())
            if message and not message.group("discarded"):
                found.append(
                    Message(
                        message.group("sent") is not None, message.group("interface"), int(message.group("id")),
                        message.group("name"), message.group("arguments"),
                        int(message.group("milliseconds")) * 1000 + int(message.group("microseconds")),
                    )
                )
    return found


def objects(message):
    """The objects among the message's arguments, each as (interface, id)."""
    return [(interface, int(number)) for interface, number in OBJECT.findall(message.arguments)]


def text(message):
    """The message's one string argument."""
    found = TEXT.match(message.arguments)
    return found.group(1) if found else None
