"""The sample scene (ExampleScene), the two prototypes (BrickBreaker, TileBomb), their templates and the
sample panels' open and close animation.

Run from the repository root: python3 tools/samples/make_sample_scenes.py."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "home"))
from scene_kit import CREAM, GOLD, INK, MUTED, Node, colour, fill, image, label, rect, resolve, text, write  # noqa

SCENES = os.path.join("resources", "Scenes")
TEMPLATES = os.path.join("resources", "Templates", "Samples")
ANIM = os.path.join("resources", "Anim", "Samples")


def dump(path, data):
    with open(path, "w") as f:
        f.write(json.dumps(data, indent=1) + "\n")


# ---- shared pieces --------------------------------------------------------------------------------------------

def camera(y=0.0, size=5.4, x=0.0):
    return Node("Main Camera", tag="MainCamera", position=[x, y, -10],
                components=[{"type": "Camera", "orthographicSize": size}])


def backdrop(y=0.0, x=0.0):
    return Node("Backdrop", position=[x, y, 950],
                components=[{"type": "SpriteRenderer", "sprite": "@Art/Backgrounds/dusk_mesa"}])


def canvas(children):
    return Node("Canvas", {"type": "Rectangle"}, [{"type": "Canvas"}, {"type": "CanvasScaler"}], children)


def button_node(name, colour_name, transform, caption, kind="SimpleButton", size=40, extra=None):
    """A framework button in the look of the theme's buttons; `kind` is its component type."""
    n = Node(name, transform, [image("Ui/Art/Button" + colour_name, sliced=True, raycast=True)])
    lab = n.add(Node("Label", rect((0, 0), (0, 7), (-48, -34), anchor_max=(1, 1)), [text(caption, size)]))
    comp = {"type": kind, "targetGraphic": n.ref()}
    if kind == "SimpleButton":
        comp["mLabel"] = lab.ref("Text")
    if kind == "SimpleTMPButton":
        comp["mLabelTMP"] = lab.ref("Text")
    comp.update(extra or {})
    n.components.append(comp)
    return n


def framed(name, transform, title, components, children=()):
    n = Node(name, transform, [image("Ui/Art/Panel", sliced=True, raycast=True)] + components)
    n.add(label("Title", title, rect((0.5, 1), (0, -34), (560, 64), pivot=(0.5, 1)), 50, col=colour(GOLD)))
    for c in children:
        n.add(c)
    return n


# ---- the sample panels' animation ----------------------------------------------------------------------------

def panel_animation():
    os.makedirs(ANIM, exist_ok=True)
    dump(os.path.join(ANIM, "panel_idle.asset.json"), {"length": 0.1, "loop": True, "curves": []})
    grow = [[0, 0.6], [0.2, 1.06], [0.3, 1]]
    shrink = [[0, 1], [0.1, 1.05], [0.3, 0.55]]
    dump(os.path.join(ANIM, "panel_open.asset.json"), {"length": 0.3, "loop": False, "curves": [
        {"path": "", "property": "scale.x", "keys": grow}, {"path": "", "property": "scale.y", "keys": grow},
        {"path": "", "property": "color.a", "keys": [[0, 0.2], [0.15, 1]]}]})
    dump(os.path.join(ANIM, "panel_close.asset.json"), {"length": 0.3, "loop": False, "curves": [
        {"path": "", "property": "scale.x", "keys": shrink}, {"path": "", "property": "scale.y", "keys": shrink},
        {"path": "", "property": "color.a", "keys": [[0.1, 1], [0.3, 0]]}]})
    dump(os.path.join(ANIM, "panel.asset.json"), {
        "defaultState": "idle",
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        "states": [{"name": "idle", "clip": "@Anim/Samples/panel_idle"},
                   {"name": "open", "clip": "@Anim/Samples/panel_open",
                    "transitions": [{"to": "idle", "hasExitTime": True, "exitTime": 1}]},
                   {"name": "close", "clip": "@Anim/Samples/panel_close"}],
        "anyState": [{"to": "open", "conditions": [{"parameter": "Open", "mode": "if"}]},
                     {"to": "close", "conditions": [{"parameter": "Close", "mode": "if"}]}]})


ANIMATOR = {"type": "SpriteAnimator", "controller": "@Anim/Samples/panel"}


# ---- ExampleScene --------------------------------------------------------------------------------------------

def sample_panel(name, kind, title, body, size=(760, 460), pos=(0, 40), extra=None, children=(), close_y=70,
                 body_rect=None):
    n = framed(name, rect((0.5, 0.5), pos, size), title, [])
    n.add(label("Body", body, body_rect or rect((0.5, 0.5), (0, 10), (size[0] - 100, size[1] - 200)), 32,
                col=colour(CREAM), wrap=True, body=True))
    close = n.add(button_node("Close", "Red", rect((0.5, 0), (0, close_y), (240, 90)), "Close", "SimpleButton", 36))
    comp = {"type": kind, "enableFXTransition": True, "btnBack": close.ref("SimpleButton"), "mAnimator": n.ref()}
    comp.update(extra or {})
    n.components.append(ANIMATOR)
    n.components.append(comp)
    for c in children:
        n.add(c)
    n.active = False
    return n


def toggle_slider(name, transform):
    n = Node(name, transform, [image("Ui/Art/Track", sliced=True, raycast=True)])
    knob = n.add(Node("Knob", rect((0.5, 0.5), (-40, 0), (64, 64)), [image("Ui/Art/Knob")]))
    on = n.add(label("On", "On", rect((0.5, 0.5), (0, -62), (200, 40)), 28, col=colour("#62cc3f"), body=True))
    off = n.add(label("Off", "Off", rect((0.5, 0.5), (0, -62), (200, 40)), 28, col=colour(MUTED), body=True))
    n.components.append({"type": "CustomToggleSlider", "targetGraphic": n.ref(), "enableOnOffContent": True,
                         "onObject": on.ref(), "offObject": off.ref(),
                         "toggleTransform": knob.ref("Rectangle"), "onPosition": {"x": 40, "y": 0},
                         "offPosition": {"x": -40, "y": 0}, "enableOnOffColor": True,
                         "onColor": colour("#62cc3f"), "offColor": colour("#9aa3b5")})
    return n


def tab(name, x, caption, group):
    n = Node(name, rect((0.5, 0.5), (x, 0), (150, 72)), [image("Ui/Art/TabOff", sliced=True, raycast=True)])
    on = n.add(Node("On", fill(), [image("Ui/Art/TabOn", sliced=True)]))
    lab = n.add(label("Label", caption, fill(), 32))
    n.components.append({"type": "CustomToggleTab", "targetGraphic": n.ref(), "graphic": on.ref("Image"),
                         "group": group, "isOn": False, "txtLabel": lab.ref("Text")})
    return n


def progress_bar(name, transform):
    n = Node(name, transform, [image("Ui/Art/Track", sliced=True)])
    f = n.add(Node("Fill", rect((0, 0), (4, 0), (0, -8), pivot=(0, 0.5), anchor_max=(0, 1)),
                   [image("Ui/Art/FillGreen", sliced=True)]))
    n.components.append({"type": "ProgressBar", "imgBackground": n.ref("Image"), "imgProgressValue": f.ref("Image"),
                         "fillByBarWidth": True, "mWidthOffset": 8})
    return n


def data_panel():
    n = framed("DemoDataPanel", rect((0.5, 0.5), (0, 0), (1100, 640)), "Saved Widgets", [])
    fps = n.add(label("FPS", "0", rect((1, 1), (-70, -50), (100, 50)), 34, col=colour("#62cc3f")))
    n.add(label("FPSLabel", "FPS", rect((1, 1), (-150, -50), (80, 50)), 28, col=colour(MUTED), body=True))
    n.add(label("SliderLabel", "Switch", rect((0.5, 0.5), (-380, 170), (200, 50)), 30, col=colour(CREAM), body=True))
    slider = n.add(toggle_slider("Slider", rect((0.5, 0.5), (-380, 100), (160, 72))))
    tabs = n.add(Node("Tabs", rect((0.5, 0.5), (120, 130), (660, 80)),
                      [{"type": "CustomToggleGroup", "allowSwitchOff": True}]))
    group = tabs.ref("CustomToggleGroup")
    tab_nodes = [tabs.add(tab("Tab%d" % i, -255 + 170 * (i - 1), "Tab %d" % i, group)) for i in range(1, 5)]
    n.add(label("InputLabel", "Name", rect((0.5, 0.5), (-380, -10), (200, 50)), 30, col=colour(CREAM), body=True))
    field = n.add(Node("Input", rect((0.5, 0.5), (120, -10), (660, 72)), template="Ui/TextInput",
                       sets={"Placeholder:Text": {"text": "Type a name"}}))
    n.add(label("BarLabel", "Progress", rect((0.5, 0.5), (-380, -110), (200, 50)), 30, col=colour(CREAM), body=True))
    bar = n.add(progress_bar("Bar", rect((0.5, 0.5), (120, -110), (660, 44))))
    save = n.add(button_node("Save", "Green", rect((0.5, 0), (-270, 70), (240, 90)), "Save", "JustButton", 36))
    load = n.add(button_node("Load", "Blue", rect((0.5, 0), (0, 70), (240, 90)), "Load", "SimpleTMPButton", 36))
    close = n.add(button_node("Close", "Red", rect((0.5, 0), (270, 70), (240, 90)), "Close", "SimpleButton", 36))
    n.components.append({"type": "DemoDataPanel", "btnBack": close.ref("SimpleButton"), "mTxtFPS": fps.ref("Text"),
                         "mTogSlider": slider.ref("CustomToggleSlider"),
                         "mTab1": tab_nodes[0].ref("CustomToggleTab"), "mTab2": tab_nodes[1].ref("CustomToggleTab"),
                         "mTab3": tab_nodes[2].ref("CustomToggleTab"), "mTab4": tab_nodes[3].ref("CustomToggleTab"),
                         "mBtnSave": save.ref("JustButton"), "mBtnLoad": load.ref("SimpleTMPButton"),
                         "mProgressBar": bar.ref("ProgressBar"), "mInputFiled": field.ref("TextInput")})
    n.field = field
    n.active = False
    return n


def shape_template(name, sprite):
    os.makedirs(TEMPLATES, exist_ok=True)
    dump(os.path.join(TEMPLATES, name + ".template.json"), {
        "name": name, "active": False, "components": [
            {"type": "SpriteRenderer", "sprite": "@Art/Samples/" + sprite}, {"type": "SampleToss"}]})


def example_scene():
    for name, sprite in (("RedCube", "cube_red"), ("BlueCube", "cube_blue"), ("GreenCube", "cube_green"),
                         ("Sphere", "sphere")):
        shape_template(name, sprite)
    panels = {}
    root = Node("Root", fill())
    root.add(label("Heading", "Framework Sample", rect((0.5, 1), (0, -30), (900, 90), pivot=(0.5, 1)), 72,
                   col=colour(GOLD)))
    root.add(label("Hint", "Open panels, nest them and go back; the data panel keeps its widgets across restarts.",
                   rect((0.5, 1), (0, -120), (1400, 50), pivot=(0.5, 1)), 30, col=colour(CREAM), body=True))
    back = root.add(button_node("GlobalBack", "Orange", rect((0, 1), (150, -80), (220, 96)), "Back", "JustButton"))
    back.active = False
    # Panel 1's own stack shows in its lower half, between its open buttons and its close button.
    nested_body = rect((0.5, 1), (0, -100), (640, 84), pivot=(0.5, 1))
    p1a = sample_panel("Panel1A", "Panel1A", "Panel 1A", "Pushed on Panel 1's own stack, keeping Panel 1 under it.",
                       (840, 300), (0, -35), close_y=22, body_rect=nested_body)
    p1b = sample_panel("Panel1B", "Panel1B", "Panel 1B", "Also on Panel 1's stack: opening it hides 1A and keeps it.",
                       (840, 300), (0, -35), close_y=22, body_rect=nested_body)
    p1 = sample_panel("Panel1", "Panel1", "Panel 1", "", (960, 660), (0, 20), close_y=30)
    b1a = p1.add(button_node("Open1A", "Blue", rect((0.5, 0.5), (-170, 180), (300, 100)), "Open 1A"))
    b1b = p1.add(button_node("Open1B", "Purple", rect((0.5, 0.5), (170, 180), (300, 100)), "Open 1B"))
    p1.add(p1a)
    p1.add(p1b)
    p1.components[-1].update({"mBtnPanel1A": b1a.ref("SimpleButton"), "mBtnPanel1B": b1b.ref("SimpleButton"),
                              "mPanel1A": p1a.ref("Panel1A"), "mPanel1B": p1b.ref("Panel1B")})
    panels["Panel1"] = root.add(p1)
    texts = {"Panel2": "Opened over the current panel, which stays in the stack under it.",
             "Panel3": "Pushed to the top of the stack.",
             "Panel4": "Opened in place of the current panel, which is popped.",
             "Panel5": "Pushed to the top of the stack."}
    for i, (name, body) in enumerate(texts.items()):
        panels[name] = root.add(sample_panel(name, name, name.replace("Panel", "Panel "), body,
                                             pos=(-60 + 40 * i, 60 - 30 * i)))
    data = root.add(data_panel())
    hud = root.add(Node("ControlsHUD", rect((0.5, 0), (0, 90), (1500, 110))))
    hud_buttons = {}
    for i, (key, caption, tint) in enumerate((("mBtnPanel1", "Panel 1", "Blue"), ("mBtnPanel2", "Panel 2", "Green"),
                                             ("mBtnPanel3", "Panel 3", "Purple"), ("mBtnPanel4", "Panel 4", "Orange"),
                                             ("mBtnPanel5", "Panel 5", "Red"), ("mBtnDataDemo", "Data", "Grey"))):
        b = hud.add(button_node(caption.replace(" ", ""), tint, rect((0.5, 0.5), (-625 + 250 * i, 0), (230, 100)),
                                caption))
        hud_buttons[key] = b.ref("SimpleButton")
    hud.components.append(dict({"type": "ControlsHUD"}, **hud_buttons))
    root.components.append({"type": "MainPanel", "mBtnGlobalBack": back.ref("JustButton"),
                            "mPanel1": panels["Panel1"].ref("Panel1"), "mPanel2": panels["Panel2"].ref("Panel2"),
                            "mDemoDataPanel": data.ref("DemoDataPanel"), "mPanel3": panels["Panel3"].ref("Panel3"),
                            "mPanel4": panels["Panel4"].ref("Panel4"), "mPanel5": panels["Panel5"].ref("Panel5")})
    spawner = Node("Spawner", position=[0, -3.6, 5])
    row = spawner.add(Node("Row", components=[{"type": "HorizontalAlignment", "cellDistance": 2, "tweenTime": 0.6}]))
    points = [row.add(Node("Point%d" % i, position=[-3 + 2 * i, 0, 0])) for i in range(4)]
    spawner.components.append({"type": "ExampleSpawner", "spawnPositions": [p.ref("Transform") for p in points],
                               "alignment": row.ref("HorizontalAlignment")})
    built_in = Node("BuiltInShape", position=[0, -3.6, 5], active=False,
                    components=[{"type": "SpriteRenderer", "sprite": "@Art/Samples/sphere", "color": colour(CREAM)},
                                {"type": "SampleToss"}])
    manager = Node("PoolsManager", components=[{
        "type": "ExamplePoolsManager", "builtInPrefab": built_in.ref("Transform"), "builtInCount": 3,
        "redCubePrefab": "@Templates/Samples/RedCube", "blueCubePrefab": "@Templates/Samples/BlueCube",
        "greenCubePrefab": "@Templates/Samples/GreenCube", "spherePrefab": "@Templates/Samples/Sphere"}])
    objects = [camera(), backdrop(), Node("Router", components=[{"type": "PointerRouter"}]),
               Node("Scene", components=[{"type": "ExampleScene"}, {"type": "DemoScene"}]),
               Node("GameData", components=[{"type": "ExampleGameData"}]), manager, built_in, spawner,
               canvas([root])]
    write(os.path.join(SCENES, "ExampleScene.scene.json"), objects)


# ---- prototypes ----------------------------------------------------------------------------------------------

def wall(name, pos, size):
    return Node(name, position=pos, components=[
        {"type": "SpriteRenderer", "sprite": "@Art/Samples/wall", "drawMode": 1, "size": {"x": size[0], "y": size[1]}},
        {"type": "BoxCollider", "size": {"x": size[0], "y": size[1]}},
        {"type": "RigidBody", "bodyType": 2, "contacts": True, "friction": 0, "bounciness": 1}])


def brick_breaker():
    colours = ["brick_red", "brick_orange", "brick_purple", "brick_blue", "brick_green"]
    tiles = [{"x": x, "y": y, "tile": "Art/Samples/" + colours[y]} for y in range(5) for x in range(14)]
    grid = Node("Grid", position=[-7, 1.2, 0], components=[{"type": "Grid", "cellSize": {"x": 1, "y": 0.5}}])
    grid.add(Node("Bricks", components=[
        {"type": "Tilemap", "tiles": tiles}, {"type": "TilemapRenderer"}, {"type": "TilemapCollider"},
        {"type": "RigidBody", "bodyType": 2, "contacts": True, "friction": 0, "bounciness": 1}]))
    paddle = Node("Paddle", position=[0, -4.2, 0], components=[
        {"type": "SpriteRenderer", "sprite": "@Art/Samples/paddle"},
        {"type": "BoxCollider", "size": {"x": 2.3, "y": 0.42}},
        {"type": "RigidBody", "bodyType": 1, "contacts": True, "friction": 0, "bounciness": 1},
        {"type": "Brick", "moveSpeed": 9}])
    ball = Node("Ball", position=[0, -2.6, 0], components=[
        {"type": "SpriteRenderer", "sprite": "@Art/Samples/ball"},
        {"type": "CircleCollider", "radius": 0.19},
        {"type": "RigidBody", "contacts": True, "gravityScale": 0, "friction": 0, "bounciness": 1,
         "linearDrag": 0, "angularDrag": 0},
        {"type": "Ball", "initialVelocity": {"x": 1, "y": 10}, "tilemapObject": "Grid/Bricks"}])
    goal = Node("Goal", position=[0, -5.6, 0], components=[
        {"type": "SpriteRenderer", "sprite": "@Art/Samples/goal", "drawMode": 1, "size": {"x": 16, "y": 0.6}},
        {"type": "BoxCollider", "size": {"x": 16, "y": 0.4}, "isTrigger": True},
        {"type": "RigidBody", "bodyType": 2, "contacts": True}, {"type": "GameEnd"}])
    hud = canvas([label("Title", "Brick Breaker", rect((0.5, 1), (0, -56), (800, 64), pivot=(0.5, 1)), 50,
                        col=colour(GOLD)),
                  label("Hint", "Left and right move the paddle", rect((0.5, 1), (0, -118), (900, 40), pivot=(0.5, 1)),
                        26, col=colour(CREAM), body=True)])
    objects = [camera(), backdrop(), grid, paddle, ball, goal,
               wall("WallLeft", [-7.9, 0, 0], (0.6, 11)), wall("WallRight", [7.9, 0, 0], (0.6, 11)),
               wall("Ceiling", [0, 5.15, 0], (16.4, 0.5)), hud]
    write(os.path.join(SCENES, "BrickBreaker.scene.json"), objects)


def tile_bomb():
    w, h = 15, 8
    floor, scorched = "Art/Samples/floor", "Art/Samples/floor_scorched"
    stone, crate = "Art/Samples/stone", "Art/Samples/crate"
    back = [{"x": x, "y": y, "tile": floor} for y in range(h) for x in range(w)]
    fore = []
    for y in range(h):
        for x in range(w):
            if x in (0, w - 1) or y in (0, h - 1) or (x % 4 == 0 and y % 3 == 0):
                fore.append({"x": x, "y": y, "tile": stone})
            elif (x * 7 + y * 3) % 5 != 0:
                fore.append({"x": x, "y": y, "tile": crate})
    dump(os.path.join(TEMPLATES, "Blast.template.json"), {
        "name": "Blast", "position": [0, 0, -1], "components": [
            {"type": "SpriteRenderer", "sprite": "@Art/Samples/blast", "additive": True}, {"type": "SampleBurst"}]})
    # The blasts stand at the cells' local centres, so the grid stays at the origin and the camera moves.
    grid = Node("Grid", position=[0, 0, 0], components=[
        {"type": "Grid", "cellSize": {"x": 1, "y": 1}}, {"type": "GridInformation"},
        {"type": "MouseClickBomb", "m_Border": stone, "m_ExplodedFloor": scorched,
         "m_Explosion": "@Templates/Samples/Blast"},
        {"type": "BombGridView", "width": w, "height": h, "switchLabel": "Canvas/Switch/Label:Text"}])
    grid.add(Node("Background", position=[0, 0, 2], components=[{"type": "Tilemap", "tiles": back},
                                                                  {"type": "TilemapRenderer"}]))
    grid.add(Node("Foreground", position=[0, 0, 1], components=[{"type": "Tilemap", "tiles": fore},
                                                                  {"type": "TilemapRenderer"}]))
    switch = Node("Switch", rect((1, 1), (-170, -70), (280, 96)), template="Ui/ButtonGrey",
                  sets={"Label:Text": {"text": "Debug: off", "fontSize": 36},
                        ".:Button": {"onClick": {"calls": [{"target": "Grid:BombGridView",
                                                            "operation": "ToggleDebugShapes", "argument": ""}]}}})
    hud = canvas([label("Title", "Tile Bomb", rect((0.5, 1), (0, -20), (800, 80), pivot=(0.5, 1)), 60,
                        col=colour(GOLD)),
                  label("Hint", "Click a crate: the blast clears two cells each way; stone holds",
                        rect((0.5, 1), (0, -96), (1100, 44), pivot=(0.5, 1)), 28, col=colour(CREAM), body=True),
                  switch])
    objects = [camera(4.9, x=7.5), backdrop(4.6, 7.5), Node("Router", components=[{"type": "PointerRouter"}]), grid, hud]
    write(os.path.join(SCENES, "TileBomb.scene.json"), objects)


if __name__ == "__main__":
    panel_animation()
    example_scene()
    brick_breaker()
    tile_bomb()
