#!/usr/bin/env python3
"""Packs the documents the app ships with into the packed folder assets/app/fnal/fnal_1x2x/:
the offline modes document (settings asset "200") and every room configuration (settings assets
"cfg_*"), each named by the MD5 of its served path (its "res_url") + ".json".

    pack_documents.py            rewrites the packed folder from the served documents

Run it after changing a room configuration or the offline modes document; a test compares the
packed copies with the served ones.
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
    """(served path, packed name) of every document the packed folder holds."""
    found = []
    for asset in ElementTree.parse(settings_path).getroot().iter("asset"):
        asset_id = asset.get("id", "")
        if asset_id == "200" or asset_id.startswith("cfg_"):
            url = asset.get("res_url")
            found.append((url, hashlib.md5(url.encode()).hexdigest() + ".json"))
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
