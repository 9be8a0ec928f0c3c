#!/usr/bin/env python3
"""Packs the documents the app ships with into the packed folder assets/app/fnal/fnal_1x2x/:
the offline modes document (offline/offlineModes.json, settings asset "200") and every room
configuration (rooms/*.json, settings assets "cfg_*"), each named by the MD5 of its source path +
".json". The settings name them as "fnal/" + that name, so the app answers them from its packed
copy; the back end serves the same files (assets/fnal is a link to the packed folder).

    pack_documents.py            rewrites the packed folder from the sources

Run it after changing a room configuration or the offline modes document; a test compares the
packed copies with the sources.
"""
import hashlib
import os
import shutil
import sys
import xml.etree.ElementTree as ElementTree

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
PACKED = os.path.join(ASSETS, "app", "fnal", "fnal_1x2x")


def packed_documents(settings_path):
    """(source path, packed name) of every document the packed folder holds."""
    sources = ["offline/offlineModes.json"] + sorted(
        "rooms/" + name for name in os.listdir(os.path.join(ASSETS, "rooms")) if name.endswith(".json"))
    by_name = {hashlib.md5(source.encode()).hexdigest() + ".json": source for source in sources}
    found = []
    for asset in ElementTree.parse(settings_path).getroot().iter("asset"):
        asset_id = asset.get("id", "")
        if asset_id == "200" or asset_id.startswith("cfg_"):
            name = asset.get("res_url").removeprefix("fnal/")
            if name not in by_name:
                raise SystemExit(f"asset {asset_id}: {asset.get('res_url')} names no source document")
            found.append((by_name[name], name))
    return found


def main():
    documents = packed_documents(os.path.join(ASSETS, "settings", "game_setup.xml"))
    os.makedirs(PACKED, exist_ok=True)
    names = set()
    for url, name in documents:
        shutil.copyfile(os.path.join(ASSETS, url), os.path.join(PACKED, name))
        names.add(name)
    for stale in set(os.listdir(PACKED)) - names:
        os.remove(os.path.join(PACKED, stale))
    print(f"{len(names)} documents packed into {os.path.relpath(PACKED, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
