"""A small kit for writing scene files: nodes with anchored rectangles, components, template instances and
references by object path, written as the engine's scene JSON."""

import json

INK = "#24142b"
CREAM = "#fff1d0"
GOLD = "#ffc533"
MUTED = "#b9a6d8"


def colour(hex_colour, a=1.0):
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return {"r": round(r, 4), "g": round(g, 4), "b": round(b, 4), "a": a}


class Ref:
    """A reference to a node (or one of its components), resolved to its path when written."""

    def __init__(self, node, component=None):
        self.node, self.component = node, component

    def text(self):
        path = self.node.path()
        return path + ":" + self.component if self.component else path


class ChildRef(Ref):
    """A reference to an object inside a template instance, by its path under the node ("Label")."""

    def __init__(self, node, below, component=None):
        super().__init__(node, component)
        self.below = below

    def text(self):
        path = self.node.path() + "/" + self.below
        return path + ":" + self.component if self.component else path


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    amin = anchor
    amax = anchor_max or anchor
    piv = pivot or ((0.5, 0.5) if anchor_max else anchor)
    return {"type": "Rectangle", "anchorMin": {"x": amin[0], "y": amin[1]}, "anchorMax": {"x": amax[0], "y": amax[1]},
            "pivot": {"x": piv[0], "y": piv[1]}, "anchoredPosition": {"x": pos[0], "y": pos[1]},
            "sizeDelta": {"x": size[0], "y": size[1]}}


def fill(inset=(0, 0, 0, 0)):
    """Stretched over the parent, inset by left, bottom, right, top."""
    l, b, r, t = inset
    return rect((0, 0), ((l - r) / 2, (b - t) / 2), (-(l + r), -(b + t)), anchor_max=(1, 1))


class Node:
    def __init__(self, name, transform=None, components=None, children=None, active=True, template=None,
                 sets=None, position=None, tag=None):
        self.name, self.transform = name, transform
        self.components = components or []
        self.children = []
        self.parent = None
        self.active, self.template, self.sets = active, template, sets
        self.position, self.tag = position, tag
        self.scale = None
        self.rotation = None
        for c in children or []:
            self.add(c)

    def add(self, child):
        child.parent = self
        self.children.append(child)
        return child

    def path(self):
        return self.name if self.parent is None else self.parent.path() + "/" + self.name

    def ref(self, component=None):
        return Ref(self, component)

    def data(self):
        out = {"name": self.name}
        if self.tag:
            out["tag"] = self.tag
        if self.position is not None:
            out["position"] = self.position
        if self.rotation is not None:
            out["rotation"] = self.rotation
        if self.scale is not None:
            out["scale"] = self.scale
        if not self.active:
            out["active"] = False
        if self.template:
            out["template"] = self.template
        if self.transform:
            out["transform"] = self.transform
        if self.components:
            out["components"] = resolve(self.components)
        if self.sets:
            out["set"] = resolve(self.sets)
        if self.children:
            out["children"] = [c.data() for c in self.children]
        return out


def resolve(value):
    if isinstance(value, Ref):
        return value.text()
    if isinstance(value, dict):
        return {k: resolve(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [resolve(v) for v in value]
    return value


# ---- components ---------------------------------------------------------------------------------------------

def image(sprite=None, col=None, sliced=False, raycast=False, aspect=False):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = "@" + sprite
    if sliced:
        c["imageType"] = 1
    if col:
        c["color"] = col
    if aspect:
        c["preserveAspect"] = True
    return c


def text(value, size=36, align=4, col=None, outline=True, wrap=False, body=False):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align}
    if body:
        c.update({"font": "LeagueSpartan-Bold.otf", "outline": False, "shadow": False})
    elif not outline:
        c.update({"outline": False})
    if col:
        c["color"] = col
    if wrap:
        c["wrap"] = True
    return c


def call(target, operation, argument=""):
    return {"target": target, "operation": operation, "argument": argument}


# ---- pieces -------------------------------------------------------------------------------------------------

def label(name, value, transform, size=36, align=4, col=None, outline=True, wrap=False, body=False):
    return Node(name, transform, [text(value, size, align, col, outline, wrap, body)])


def picture(name, sprite, transform, col=None, aspect=True):
    return Node(name, transform, [image(sprite, col, aspect=aspect)])


def button(name, colour_name, transform, caption="", size=40, calls=None, children=None):
    sets = {"Label:Text": {"text": caption, "fontSize": size}}
    node = Node(name, transform, template="Ui/Button" + colour_name, sets=sets, children=children)
    if calls:
        # Setting the click list replaces the template's, so the tap sound goes first again.
        sets[".:Button"] = {"onClick": {"calls": [call(node.ref("HybirdAudioSFX"), "PlaySFX")] + calls}}
    return node


def keyed(node, key, upper=True, caption=None):
    """The node's text follows the language: a localisation key fills it each time it shows, in upper case unless
    told otherwise. A button's caption lies in its template: `caption` names that text ("Label", or a reference
    written out in a template file)."""
    c = {"type": "LocalizedLabel", "idString": key}
    if caption:
        c["textPro"] = ChildRef(node, caption, "Text") if caption == "Label" else caption
    if upper:
        c["style"] = 1
    node.components.append(c)
    return node


def audio(music):
    """The scene's sound manager: a looping music source that starts with the scene and a source for effects
    without a limit; the pool for limited effects grows as they play."""
    rig = Node("Audio", None, [])
    music_source = rig.add(Node("Music", None, [{"type": "AudioSource", "clip": "@Sound/" + music, "loop": True,
                                                 "playOnEnable": True}]))
    unlimited = rig.add(Node("Unlimited", None, [{"type": "AudioSource", "playOnEnable": False}]))
    rig.components = [{"type": "HybirdAudioManager", "mMusicSource": music_source.ref("AudioSource"),
                       "mSFXSourceUnlimited": unlimited.ref("AudioSource")},
                      {"type": "SoundSettingsLink"}]
    return rig


def sound_cue(clip, ui=True):
    """Plays the effect each time its parent is shown: a one-frame clip, restarted on enable, whose event calls the
    sound player. `ui` gives it a rectangle, as a child of a canvas needs."""
    return Node("Sound", rect(size=(0, 0)) if ui else None, [{"type": "SpriteAnimator", "controller": "@Anim/Sound/cue"},
                                             {"type": "EffectAnimPlay"},
                                             {"type": "HybirdAudioSFX", "mIdStrings": [clip]}])


def write(path, objects):
    with open(path, "w") as f:
        f.write(json.dumps({"objects": [o.data() for o in objects]}, indent=1) + "\n")
