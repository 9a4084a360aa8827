#!/usr/bin/env python3
"""Writes the default island mock-ups: one Tiled JSON map per island (six tile layers and
an embedded tileset of the mock-up tile classes), the part and mission file beside each
map, the tileset image, and settings/IslandSettingsCollection.json.

Run from anywhere: python3 data/tools/make_islands.py
The maps stay ordinary Tiled maps; after editing one in Tiled, stop regenerating it.
Island cells use y up the screen; a map row is (map height - 1 - y).

With --test-islands it writes the small islands scenario tests run on instead, each set
into tests/game/support/data_sets/<set>/ (its islands/ and its IslandSettingsCollection.json;
the tests take every other settings record from data/).
"""
import json
import os
import struct
import sys
import zlib

DATA = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
TEST_DATA_SETS = os.path.normpath(os.path.join(DATA, "..", "tests", "game", "support", "data_sets"))
TILE_PX = 32
COLUMNS = 8

# Mock-up tileset: (class, property name, value, RGB colour of the swatch).
TILES = [
    ("TMBase", None, None, (40, 40, 40)),                     # 0 anchor: pins a layer's lower-left corner
    ("TMGround", "_level", 0, (233, 210, 150)),               # 1 sand
    ("TMGround", "_level", 1, (120, 190, 90)),                # 2 meadow
    ("TMGround", "_level", 2, (185, 120, 80)),                # 3 clay
    ("TMGround", "_level", 3, (140, 140, 150)),               # 4 rock
    ("TMTreasureZone", None, None, (230, 180, 30)),           # 5
    ("TMDecor", "_tag", 10, (30, 110, 40)),                   # 6 TreeSimple
    ("TMOthers", "_tag", 1, (250, 250, 250)),                 # 7 HeroStartPosition
    ("TMOthers", "_tag", 3, (250, 60, 200)),                  # 8 GoToNextIslandPoint
    ("TMOthers", "_tag", 50, (120, 80, 40)),                  # 9 BridgeFromUp
    ("TMOthers", "_tag", 51, (120, 80, 40)),                  # 10 BridgeFromDown
    ("TMOthers", "_tag", 52, (120, 80, 40)),                  # 11 BridgeFromRight
    ("TMOthers", "_tag", 53, (120, 80, 40)),                  # 12 BridgeFromLeft
    ("TMOthers", "_tag", 80, (90, 90, 90)),                   # 13 Stone
    ("TMOthers", "_tag", 100, (60, 200, 230)),                # 14 GemZone
    ("TMIslandPart", "islandPartIndex", 0, (255, 120, 120)),  # 15
    ("TMIslandPart", "islandPartIndex", 1, (120, 255, 120)),  # 16
    ("TMIslandPart", "islandPartIndex", 2, (120, 120, 255)),  # 17
    ("TMIslandPart", "islandPartIndex", 3, (255, 255, 120)),  # 18
    ("TMStall", "_stallIndex", 0, (200, 40, 40)),             # 19
    ("TMStall", "_stallIndex", 1, (40, 40, 200)),             # 20
    ("TMStall", "_stallIndex", 2, (40, 200, 40)),             # 21
]
ANCHOR, GROUND0, TREASURE, TREE, HERO, FINISH = 0, 1, 5, 6, 7, 8
BRIDGE = {"up": 9, "down": 10, "right": 11, "left": 12}
STONE, GEMZONE, PART0, STALL0 = 13, 14, 15, 19

SELL_GEMS, SELL_ARTIFACTS, UPGRADE = 10, 11, 20


def rects(*boxes):
    cells = []
    for x0, y0, x1, y1 in boxes:
        cells += [(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)]
    return cells


# Each part: its ground boxes, gem zone cells, treasure zone box, stalls (cell, type,
# unlocked at start), chest and artifact rows (level, amount), decor cells and stones.
ISLANDS = [
    {
        "file": "island_01", "name": "Sandy Cove", "relief": (0.0, 0.01, 2.0),
        "decor": ["TreeRound", "TreePalm"],
        "artifacts": [("ArtifactVase", 1000), ("ArtifactCompass", 1001), ("ArtifactHelmet", 1002)],
        "hero": (2, 2), "finish": (16, 7),
        "bridges": [((9, 4), "left")],
        "parts": [
            {"ground": [(1, 1, 8, 8)], "gems": [(3, 6), (5, 6), (7, 5), (6, 3), (4, 4), (7, 7)],
             "treasure": (2, 5, 5, 7), "stalls": [((1, 4), SELL_GEMS, True), ((4, 1), UPGRADE, True)],
             "chests": [(0, 1)], "artifacts": [(0, 1)], "trees": [(1, 8), (8, 1), (8, 8)], "stones": []},
            {"ground": [(10, 1, 17, 8), (12, 9, 15, 10)], "gems": [(11, 7), (13, 6), (15, 4), (16, 2), (13, 9), (14, 3)],
             "treasure": (11, 2, 14, 5), "stalls": [((16, 5), SELL_ARTIFACTS, False), ((14, 9), SELL_GEMS, False)],
             "chests": [(0, 1), (1, 1)], "artifacts": [(0, 1)], "trees": [(10, 8), (17, 1), (12, 10), (15, 10)],
             "stones": [(11, 1)]},
        ],
        "missions": [
            {"MissionType": 20, "_missionId": "sandy_cove_gems", "_missionText": "Collect 20 gems", "_gemsAmount": 20},
            {"MissionType": 50, "_missionId": "sandy_cove_chest", "_missionText": "Dig up a wooden chest", "_level": 0, "_amount": 1},
            {"MissionType": 60, "_missionId": "sandy_cove_upgrade", "_missionText": "Buy an upgrade", "_upgradeType": 1, "_number": 1},
            {"MissionType": 10, "_missionId": "sandy_cove_coins", "_missionText": "Earn coins"},
            {"MissionType": 30, "_missionId": "sandy_cove_artifact", "_missionText": "Sell an old artifact", "_artifactLevel": 0, "_number": 1},
            {"MissionType": 70, "_missionId": "sandy_cove_booster", "_missionText": "Use a booster", "_anyBooster": True},
        ],
    },
    {
        "file": "island_02", "name": "Mossy Reef", "relief": (0.0, 0.02, 2.5),
        "decor": ["TreeRound", "TreePine"],
        "artifacts": [("ArtifactVase", 1000), ("ArtifactHelmet", 1001), ("ArtifactIdol", 1002), ("ArtifactCrown", 1003)],
        "hero": (2, 2), "finish": (20, 18),
        "bridges": [((11, 5), "left"), ((16, 10), "down")],
        "parts": [
            {"ground": [(1, 1, 10, 9)], "gems": [(3, 7), (5, 8), (8, 7), (9, 3), (6, 4), (4, 5), (8, 2)],
             "treasure": (2, 2, 6, 3), "stalls": [((1, 5), SELL_GEMS, True), ((5, 1), UPGRADE, True)],
             "chests": [(0, 2)], "artifacts": [(0, 1)], "trees": [(1, 9), (10, 1), (10, 9), (1, 1)], "stones": []},
            {"ground": [(12, 1, 21, 9)], "gems": [(13, 8), (15, 7), (18, 8), (20, 6), (17, 3), (14, 3), (19, 2)],
             "treasure": (15, 4, 19, 6), "stalls": [((21, 5), SELL_ARTIFACTS, False), ((12, 1), SELL_GEMS, False)],
             "chests": [(0, 1), (1, 1)], "artifacts": [(1, 1)], "trees": [(21, 1), (21, 9), (12, 9)], "stones": [(13, 1), (14, 1)]},
            {"ground": [(12, 11, 21, 19), (14, 20, 19, 21)], "gems": [(13, 13), (15, 12), (18, 13), (20, 14), (17, 17), (14, 18), (16, 20)],
             "treasure": (14, 14, 19, 16), "stalls": [((12, 15), UPGRADE, False)],
             "chests": [(1, 1), (2, 1)], "artifacts": [(1, 1), (2, 1)], "trees": [(12, 19), (21, 11), (19, 21), (14, 21)],
             "stones": []},
        ],
        "missions": [
            {"MissionType": 20, "_missionId": "mossy_reef_gems", "_missionText": "Collect 40 gems", "_gemsAmount": 40},
            {"MissionType": 30, "_missionId": "mossy_reef_artifact", "_missionText": "Sell any artifact", "_anyArtifactLevel": True},
            {"MissionType": 10, "_missionId": "mossy_reef_coins", "_missionText": "Earn coins"},
            {"MissionType": 70, "_missionId": "mossy_reef_booster", "_missionText": "Use a booster", "_anyBooster": True},
            {"MissionType": 50, "_missionId": "mossy_reef_chest", "_missionText": "Dig up two wooden chests", "_level": 0, "_amount": 2},
            {"MissionType": 60, "_missionId": "mossy_reef_upgrade", "_missionText": "Buy two upgrades", "_number": 2},
        ],
    },
    {
        "file": "island_03", "name": "Stone Crown", "relief": (0.0, 0.03, 3.0),
        "decor": ["TreePine", "TreeRound", "TreePalm"],
        "artifacts": [("ArtifactCompass", 1000), ("ArtifactHelmet", 1001), ("ArtifactIdol", 1002), ("ArtifactCrown", 1003),
                      ("ArtifactAnchor", 1004)],
        "hero": (2, 2), "finish": (3, 20),
        "bridges": [((13, 5), "left"), ((20, 11), "down"), ((13, 16), "right")],
        "parts": [
            {"ground": [(1, 1, 12, 10)], "gems": [(3, 8), (5, 9), (8, 8), (10, 6), (11, 3), (7, 4), (4, 5), (9, 2)],
             "treasure": (2, 2, 6, 4), "stalls": [((1, 6), SELL_GEMS, True), ((6, 1), UPGRADE, True)],
             "chests": [(0, 2)], "artifacts": [(0, 1)], "trees": [(1, 10), (12, 1), (12, 10), (1, 1)], "stones": []},
            {"ground": [(14, 1, 25, 10)], "gems": [(15, 9), (17, 8), (20, 9), (23, 8), (24, 4), (19, 3), (16, 4), (22, 2)],
             "treasure": (17, 5, 22, 7), "stalls": [((25, 5), SELL_ARTIFACTS, False), ((14, 1), SELL_GEMS, False)],
             "chests": [(1, 2)], "artifacts": [(1, 1)], "trees": [(25, 1), (25, 10), (14, 10)], "stones": [(15, 1), (16, 1)]},
            {"ground": [(14, 12, 25, 21)], "gems": [(15, 14), (17, 13), (22, 13), (24, 15), (23, 19), (18, 20), (15, 19), (20, 17)],
             "treasure": (16, 15, 21, 18), "stalls": [((25, 18), UPGRADE, False)],
             "chests": [(1, 1), (2, 1)], "artifacts": [(2, 1)], "trees": [(25, 12), (25, 21), (14, 21)], "stones": []},
            {"ground": [(1, 12, 12, 21)], "gems": [(2, 14), (4, 13), (8, 14), (11, 13), (10, 18), (7, 19), (5, 17), (9, 20)],
             "treasure": (3, 15, 8, 18), "stalls": [((1, 17), SELL_GEMS, False), ((12, 20), SELL_ARTIFACTS, False)],
             "chests": [(2, 2)], "artifacts": [(2, 1)], "trees": [(1, 12), (1, 21), (12, 12)], "stones": [(2, 21)]},
        ],
        "missions": [
            {"MissionType": 20, "_missionId": "stone_crown_gems", "_missionText": "Collect 80 gems", "_gemsAmount": 80},
            {"MissionType": 50, "_missionId": "stone_crown_chest", "_missionText": "Dig up two iron chests", "_level": 1, "_amount": 2},
            {"MissionType": 30, "_missionId": "stone_crown_artifact", "_missionText": "Sell a rare artifact", "_artifactLevel": 2, "_number": 1},
            {"MissionType": 10, "_missionId": "stone_crown_coins", "_missionText": "Earn coins", "_totalValueNormalized": 0.4},
            {"MissionType": 60, "_missionId": "stone_crown_upgrade", "_missionText": "Buy three upgrades", "_number": 3},
            {"MissionType": 70, "_missionId": "stone_crown_booster", "_missionText": "Use two boosters", "_number": 2, "_anyBooster": True},
        ],
    },
]

# Scenario test islands, by data set: the smallest islands that pass every check.
TEST_ISLANDS = {
    # One part of 3 x 3 cells: the hero starts in the middle, one gem box, one tree, one
    # unlocked gem stall, no treasures.
    "three_by_three": [
        {
            "file": "island_3x3", "name": "Test Three", "relief": (0.0, 0.01, 2.0),
            "decor": ["TreeRound"],
            "artifacts": [("ArtifactVase", 1000)],
            "hero": (2, 2), "finish": (3, 3),
            "bridges": [],
            "parts": [
                {"ground": [(1, 1, 3, 3)], "gems": [(1, 3)], "treasure": (1, 1, 1, 1),
                 "stalls": [((3, 1), SELL_GEMS, True)], "chests": [], "artifacts": [], "trees": [(1, 1)], "stones": []},
            ],
            "missions": [
                {"MissionType": 20, "_missionId": "test_three_gems", "_missionText": "Collect 5 gems", "_gemsAmount": 5},
            ],
        },
    ],
}

GROUND_CONFIGS = [("GroundSand01", "GroundSand02"), ("GroundMeadow01", "GroundMeadow02"),
                  ("GroundClay01", "GroundClay02"), ("GroundRock01", "GroundRock02")]

MISSION_DEFAULTS = {
    "_missionText": "?????????????????????", "_missionRewardType": 1, "_rewardAmount": 1, "_rewardValueNorm": 0.1,
    "_missionUnlockCondition": 1,
}
MISSION_FIELDS = {
    10: {"_currencyTag": 1, "_totalValueNormalized": 0.5},
    20: {"_gemsAmount": 0},
    30: {"_artifactLevel": 0, "_anyArtifactLevel": False, "_number": 1},
    50: {"_level": -1, "_amount": -1},
    60: {"_upgradeType": 3, "_number": 1},
    70: {"_boosterTag": 20, "_number": 1, "_anyBooster": False},
}


def tileset():
    tiles = []
    for index, (cls, prop, value, _) in enumerate(TILES):
        tile = {"id": index, "type": cls}
        if prop is not None:
            tile["properties"] = [{"name": prop, "type": "int", "value": value}]
        tiles.append(tile)
    rows = (len(TILES) + COLUMNS - 1) // COLUMNS
    return {
        "columns": COLUMNS, "firstgid": 1, "image": "mockup_tiles.png",
        "imageheight": rows * TILE_PX, "imagewidth": COLUMNS * TILE_PX, "margin": 0, "name": "mockup",
        "spacing": 0, "tilecount": len(TILES), "tileheight": TILE_PX, "tilewidth": TILE_PX, "tiles": tiles,
    }


def write_png(path):
    rows = (len(TILES) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * TILE_PX, rows * TILE_PX
    raw = bytearray()
    for py in range(height):
        raw.append(0)
        for px in range(width):
            index = (py // TILE_PX) * COLUMNS + px // TILE_PX
            edge = px % TILE_PX in (0, TILE_PX - 1) or py % TILE_PX in (0, TILE_PX - 1)
            if index >= len(TILES):
                raw += bytes((0, 0, 0, 0))
            elif edge:
                raw += bytes((0, 0, 0, 255))
            else:
                raw += bytes(TILES[index][3]) + b"\xff"

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def build_layers(island):
    layers = {name: {} for name in ("ground", "treasure zone", "decor", "others", "island part", "gem zone")}
    for index, part in enumerate(island["parts"]):
        for cell in rects(*part["ground"]):
            layers["ground"][cell] = GROUND0 + index
            layers["island part"][cell] = PART0 + index
        for cell in part["gems"]:
            layers["gem zone"][cell] = GEMZONE
        for cell in rects(part["treasure"]):
            layers["treasure zone"][cell] = TREASURE
        for cell in part["trees"]:
            layers["decor"][cell] = TREE
        for cell in part["stones"]:
            layers["others"][cell] = STONE
        for stall_index, (cell, _, _) in enumerate(part["stalls"]):
            layers["others"][cell] = STALL0 + stall_index
    for cell, direction in island["bridges"]:
        layers["others"][cell] = BRIDGE[direction]
        # The bridge cell belongs to the part it leads into: the one with the higher index.
        x, y = cell
        neighbours = [layers["island part"].get(n) for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))]
        layers["island part"][cell] = max(n for n in neighbours if n is not None)
    layers["others"][island["hero"]] = HERO
    layers["others"][island["finish"]] = FINISH
    for layer in layers.values():
        # Every layer's painted bounds start at cell (0, 0), so their cells line up.
        layer[(0, 0)] = ANCHOR
    return layers


def write_map(island, root):
    layers = build_layers(island)
    width = max(x for layer in layers.values() for x, _ in layer) + 2
    height = max(y for layer in layers.values() for _, y in layer) + 2
    tiled_layers = []
    for layer_id, (name, cells) in enumerate(layers.items(), start=1):
        data = [0] * (width * height)
        for (x, y), tile in cells.items():
            data[(height - 1 - y) * width + x] = tile + 1
        tiled_layers.append({"data": data, "height": height, "id": layer_id, "name": name, "opacity": 1,
                             "type": "tilelayer", "visible": True, "width": width, "x": 0, "y": 0})
    tiled = {
        "compressionlevel": -1, "height": height, "infinite": False, "layers": tiled_layers,
        "nextlayerid": len(tiled_layers) + 1, "nextobjectid": 1, "orientation": "orthogonal",
        "properties": [{"name": "mockupData", "type": "file", "value": island["file"] + ".mockup.json"}],
        "renderorder": "right-down", "tiledversion": "1.10.2", "tileheight": TILE_PX, "tilesets": [tileset()],
        "tilewidth": TILE_PX, "type": "map", "version": "1.10", "width": width,
    }
    with open(os.path.join(root, "islands", island["file"] + ".tmj"), "w") as f:
        json.dump(tiled, f, separators=(",", ":"))
        f.write("\n")


def write_mockup_data(island, root):
    parts = []
    for index, part in enumerate(island["parts"]):
        parts.append({
            "_mockupChestDataCollection": [{"Level": l, "Amount": a} for l, a in part["chests"]],
            "_mockupArtifactDataCollection": [{"Level": l, "Amount": a} for l, a in part["artifacts"]],
            "_stallDataCollection": [{"StallIndex": i, "StallType": t, "UnlockOnStart": u}
                                     for i, (_, t, u) in enumerate(part["stalls"])],
            "AidIndex": index,
        })
    missions = []
    for m in island["missions"]:
        mission = {"MissionType": m["MissionType"], "_missionId": m["_missionId"]}
        mission.update(MISSION_DEFAULTS)
        mission.update(MISSION_FIELDS[m["MissionType"]])
        mission.update({k: v for k, v in m.items() if k not in ("MissionType", "_missionId")})
        missions.append(mission)
    with open(os.path.join(root, "islands", island["file"] + ".mockup.json"), "w") as f:
        json.dump({"_islandPartDataCollection": parts, "_missionCollection": missions}, f, indent=2)
        f.write("\n")


def island_settings(island):
    levels = len(island["parts"])
    k_min, k_max, size = island["relief"]
    return {
        "_islandName": island["name"],
        "_islandMockup": "islands/" + island["file"] + ".tmj",
        "_decorVariantsList": [{"DecorType": 1, "DecorTemplateVariants": island["decor"]}],
        "_waterTemplate": "WaterTile",
        "_groundDataCollection": [{"Material01": a, "Material02": b} for a, b in GROUND_CONFIGS[:max(levels, 1)]],
        "_artifactCollectionForIsland": {"_treasureSlots": [{"_treasureId": i, "_treasureTemplate": n}
                                                            for n, i in island["artifacts"]]},
        "_kReliefMin": k_min, "_kReliefMax": k_max, "_sizeRelief": size,
    }


def write_data_set(root, islands, tileset_image):
    os.makedirs(os.path.join(root, "islands"), exist_ok=True)
    os.makedirs(os.path.join(root, "settings"), exist_ok=True)
    if tileset_image:
        write_png(os.path.join(root, "islands", "mockup_tiles.png"))
    for island in islands:
        write_map(island, root)
        write_mockup_data(island, root)
    with open(os.path.join(root, "settings", "IslandSettingsCollection.json"), "w") as f:
        json.dump({"_worldDataList": [island_settings(i) for i in islands]}, f, indent=2)
        f.write("\n")


def main():
    if "--test-islands" in sys.argv[1:]:
        for name, islands in TEST_ISLANDS.items():
            write_data_set(os.path.join(TEST_DATA_SETS, name), islands, tileset_image=False)
    else:
        write_data_set(DATA, ISLANDS, tileset_image=True)


if __name__ == "__main__":
    main()
