"""A second player of the road's online round, speaking the loopback back end's wire itself: the
guest login over HTTP, then the game server's text protocol (0x00-ended messages, XML system
messages, JSON extension messages). It joins a room, buys cards, daubs every called number on
them, claims a bingo when a card completes one of the room's patterns, and can send a chat line.
Everything it receives is kept, in order, for the road to compare with what the game saw.
"""

import json
import re
import socket
import threading
import time
import urllib.parse
import urllib.request
import uuid
import xml.etree.ElementTree as ElementTree

ZONE_EXTENSION = "BingoZoneExt"
JOIN = "qdz30"
API_VERSION = 165


class PeerError(Exception):
    pass


def _post(url, fields):
    data = urllib.parse.urlencode(fields).encode()
    with urllib.request.urlopen(urllib.request.Request(url, data=data), timeout=20) as reply:
        return json.loads(reply.read().decode())


def room_patterns(base_url, room_id):
    """The winning patterns of a settings room, each a list of card positions, from the settings
    document the back end serves."""
    with urllib.request.urlopen(base_url + "/bootup", timeout=20) as reply:
        params = json.loads(reply.read().decode())
    with urllib.request.urlopen(params["base_res_url"] + params["game_setup_url"], timeout=20) as reply:
        settings = ElementTree.fromstring(reply.read().decode())
    cells = {p.get("id"): [int(c) for c in p.get("patterns").split(",")]
             for p in settings.iter("pattern") if p.get("patterns")}
    room = next(r for r in settings.iter("room") if r.get("id") == room_id)
    return [cells[p.get("pat_id")] for p in room.find("patterns") if p.get("pat_id") in cells]


class Peer:
    def __init__(self, http_port, zone_password, patterns, name="road-peer"):
        self.base = f"http://127.0.0.1:{http_port}"
        self.zone_password = zone_password
        self.patterns = patterns
        self.device = f"{name}-{uuid.uuid4().hex[:12]}"
        self.received = []  # every extension message's data, in order
        self.called = []
        self.cards = []
        self.marks = []
        self.claimed = set()
        self.room_id = -1
        self.extension = ZONE_EXTENSION
        self.user_id = None
        self.error = None
        self._socket = None
        self._lock = threading.Lock()
        self._actions = []
        self._thread = None

    # -- login ---------------------------------------------------------------------------------
    def sign_in(self):
        with urllib.request.urlopen(self.base + "/bootup", timeout=20) as reply:
            params = json.loads(reply.read().decode())
        fields = {"device_id": self.device, "type": "guest", "build": "17.0", "reso": "2048", "lang": "EN",
                  "device": "android"}
        login = _post(params["login_url"], fields)
        if str(login.get("show_consent")) == "1":
            login = _post(params["login_url_afterConsent"],
                          dict(fields, user_id=login["user_id"], show_consent="1"))
        if not login.get("user_sig"):
            raise PeerError("the guest login gave no signature: " + json.dumps(login))
        self.user_id = str(login["user_id"])
        signature = login["user_sig"]
        with urllib.request.urlopen(params["sfs_url"], timeout=20) as reply:
            config = ElementTree.fromstring(reply.read().decode())
        host, port, zone = config.findtext("ip"), int(config.findtext("port")), config.findtext("zone")
        self._socket = socket.create_connection((host, port), timeout=20)
        self._socket.settimeout(None)
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()
        self._send(f"<msg t='sys'><body action='verChk' r='0'><ver v='{API_VERSION}' /></body></msg>")
        self.wait(lambda: self._system("apiOK"), "the game server's version check")
        password = (self.zone_password + ":" if self.zone_password else "") + signature
        self._send(f"<msg t='sys'><body action='login' r='0'><login z='{zone}'><nick><![CDATA[{self.user_id}]]>"
                   f"</nick><pword><![CDATA[{password}]]></pword></login></body></msg>")
        self.wait(lambda: self._system("logOK"), "the zone login")
        self._send("<msg t='sys'><body action='getRmList' r='-1'></body></msg>")

    # -- the round -----------------------------------------------------------------------------
    def join(self, room_type):
        self.xt(JOIN, {"0": room_type, "1": "pc", "2": 20, "3": -1}, room=-1)
        joined = self.wait(lambda: self.last(JOIN), "joining " + room_type)
        self.extension = joined.get("xt_name", self.extension)
        self.room_id = int(joined.get("room_id", -1))

    def buy(self, cards=1):
        self.xt("rae10", {"cards": cards})

    def chat(self, text):
        self.xt("rae16", {"msg": text})

    def xt(self, code, params, room=None):
        message = {"t": "xt", "b": {"x": self.extension if code != JOIN else ZONE_EXTENSION, "c": code,
                                     "r": self.room_id if room is None else room, "p": params}}
        self._send(json.dumps(message))

    # -- what it saw ---------------------------------------------------------------------------
    def all(self, code):
        with self._lock:
            return [m for m in self.received if m.get("aevt") == code]

    def last(self, code):
        found = self.all(code)
        return found[-1] if found else None

    def wait(self, condition, what, seconds=60):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.error:
                raise PeerError(f"the peer's link broke waiting for {what}: {self.error}")
            value = condition()
            if value:
                return value
            time.sleep(0.1)
        raise PeerError(f"the peer waited in vain for {what}")

    def close(self):
        if self._socket:
            try:
                self._socket.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            self._socket.close()
            self._socket = None

    # -- the wire ------------------------------------------------------------------------------
    def _send(self, text):
        self._socket.sendall(text.encode() + b"\0")

    def _system(self, action):
        with self._lock:
            return action in self._actions

    def _read(self):
        pending = b""
        try:
            while True:
                chunk = self._socket.recv(65536)
                if not chunk:
                    self.error = "the server closed the connection"
                    return
                pending += chunk
                while b"\0" in pending:
                    message, pending = pending.split(b"\0", 1)
                    self._handle(message.decode())
        except OSError as error:
            if self._socket:
                self.error = str(error)

    def _handle(self, text):
        if text.startswith("<"):
            action = re.search(r"action='([^']*)'", text)
            with self._lock:
                self._actions.append(action.group(1) if action else "")
            return
        body = json.loads(text).get("b", {})
        data = body.get("o", {})
        if not isinstance(data, dict):
            return
        with self._lock:
            self.received.append(data)
        code = data.get("aevt")
        if code == "rae19":
            self.cards = [[int(n) for n in card.get("card_nums", [])] for card in data.get("cards", [])]
            self.marks = [[False] * len(card) for card in self.cards]
            self.claimed = set()
            # The free centre holds no number and is daubed at once.
            for cid, card in enumerate(self.cards):
                if len(card) > 12 and card[12] == 0:
                    self.xt("rae11", {"cid": cid, "pos": 12, "seq": 0, "markWild": False})
        elif code == "rae05":
            number = int(data.get("new_number", 0))
            self.called.append(number)
            for cid, card in enumerate(self.cards):
                for pos, value in enumerate(card):
                    if value == number:
                        self.xt("rae11", {"cid": cid, "pos": pos, "seq": 0, "markWild": False})
        elif code == "rae11":
            cid, pos = int(data.get("cid", -1)), int(data.get("pos", -1))
            if 0 <= cid < len(self.marks) and 0 <= pos < len(self.marks[cid]):
                self.marks[cid][pos] = True
                full = any(all(self.marks[cid][p] for p in pattern) for pattern in self.patterns)
                if full and cid not in self.claimed:
                    self.claimed.add(cid)
                    self.xt("rae12", {"cid": cid, "dbdNums": [], "jsdbdSeq": []})
