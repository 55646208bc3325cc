"""The enemies drawn on the walker and spitter rigs in skins of their own: the runner (4), the armoured brute (5),
the flyer (6) and the caller (7). A skin swaps the palette and may redraw a piece (the runner's crest, the brute's
helmet, plate and tombstone shield, the flyer's wings), so each reads apart from the walker at a glance. Writes the skin sprites, the
unit templates and the check scene."""

import battle_templates as bt
import boss_outlines as bo
import cast_outlines as co
import enemy_outlines as eo
import units
from hero_anims import write_json


def runner_head():
    """The walker's head with its brain swapped for a tall punk crest."""
    head = co.walker_head()
    crest = co.F('M-44 -292 L-70 -352 L-26 -318 L-22 -384 L4 -330 L22 -396 L36 -334 L64 -382 L60 -318 '
                 'Q40 -300 -6 -300Z', '#d6306a', ink=13)
    return head[:2] + [crest] + head[4:]


def brute_head():
    """The walker's head under a miner's helmet with its lamp."""
    helmet = co.F('M-52 -262 C-58 -352 104 -356 102 -262 L84 -262 L84 -240 L70 -240 L68 -262 L-34 -262Z', '#ffc533',
                  ink=15)
    brim = co.F('M-60 -270 L110 -270 Q116 -262 110 -256 L-60 -256 Q-66 -262 -60 -270Z', '#e0a020', ink=9,
                with_rim=False)
    lamp = co.F('M44 -330 C44 -350 80 -350 80 -330 C80 -310 44 -310 44 -330Z', '#fff1d0', ink=9)
    head = co.walker_head()
    return head[:2] + head[4:] + [helmet, brim, lamp]


def brute_arm_front():
    """The walker's front arm with a tombstone strapped on as a shield: it bashes with it."""
    stone = co.F('M64 -96 L64 -206 C64 -252 150 -252 150 -206 L150 -96Z', '#9aa3b5', ink=15)
    cross = co.R('<path d="M107 -210 L107 -140 M88 -188 L126 -188" fill="none" stroke="#5a6273" stroke-width="9" '
                 'stroke-linecap="round"/>')
    return co.walker_arm_front() + [stone, cross]


def brute_torso():
    """The walker's torso under a plate of beaten iron held by a strap."""
    plate = co.F('M-40 -166 Q10 -178 40 -160 L42 -96 Q0 -84 -44 -98Z', '#8a96a0', ink=15)
    strap = co.R('<path d="M-42 -150 L40 -118" fill="none" stroke="#5a3a2a" stroke-width="9"/>')
    return co.walker_torso() + [plate, strap]


def caller_head():
    """The spitter's head, its little hat swapped for a ragged cowl that hangs down its back, for the one that calls
    the runners."""
    cowl = co.F('M-52 -222 C-62 -348 100 -356 100 -250 L86 -242 C78 -304 -8 -310 -22 -236 Q-28 -196 -34 -150 '
                'L-44 -162 L-50 -146 Q-66 -176 -52 -222Z', '#3e2f4a', ink=13)
    patch = co.R('<path d="M-30 -270 l16 -6 l4 14 l-16 6Z" fill="#8a5a3a" stroke="#24142b" stroke-width="3"/>')
    return co.spitter_head()[:-1] + [cowl, patch]


def wing(dx, dy, base):
    """A ragged bat wing hung from the arm, its tip raised over the head; the arm's swing beats it."""
    d = ('M{0} {1} L{2} {3} L{4} {5} Q{6} {7} {8} {9} Q{10} {11} {12} {13} Q{14} {15} {16} {17} Q{18} {19} {0} {20}Z'
         .format(-10 + dx, -150 + dy, 40 + dx, -196 + dy, 26 + dx, -318 + dy, -6 + dx, -262 + dy, -44 + dx,
                 -276 + dy, -52 + dx, -230 + dy, -92 + dx, -236 + dy, -84 + dx, -196 + dy, -112 + dx, -184 + dy,
                 -60 + dx, -150 + dy, -138 + dy))
    fingers = co.R('<path d="M{0} {1} L{2} {3} M{0} {1} L{4} {5} M{0} {1} L{6} {7}" fill="none" stroke="#24142b" '
                   'stroke-width="4"/>'.format(-4 + dx, -156 + dy, 20 + dx, -304 + dy, -44 + dx, -270 + dy,
                                               -90 + dx, -232 + dy))
    return [co.F(d, base, ink=13), fingers]


def spread(pivot, items, scale=1.45):
    x, y = pivot
    return [co.G("translate(%g %g) scale(%g) translate(%g %g)" % (x, y, scale, -x, -y), items)]


def flyer_arm_front():
    # the near wing leans back from the shoulder so that it frames the body rather than hiding it
    return spread((-14, -146), [co.G("rotate(-28 -14 -146)", wing(-20, 0, "#7a3a52"))]) + co.walker_arm_front()


def flyer_arm_back():
    return spread((20, -156), wing(34, -10, "#5e2c40")) + co.walker_arm_back()


def flyer_head():
    """The walker's head with its brain swapped for two torn, pointed ears."""
    ears = co.F('M-30 -296 L-48 -372 L0 -318Z M40 -316 L70 -384 L84 -306Z', '#9fb4c8', ink=13)
    head = co.walker_head()
    return [ears] + head[:2] + head[4:]


def redrawn(pieces, **outlines):
    out = dict(pieces)
    for name, draw in outlines.items():
        out[name] = (draw,) + pieces[name][1:]
    return out


# folder, skin, pieces, base colours swapped (rims and shades follow)
SKINS = [
    ("Walker", "skin4", redrawn(units.WALKER, head=runner_head),
     {"#8fcf5a": "#d3d466", "#7eab5b": "#b4b552", "#7b55b8": "#f08a3a", "#6e4aa6": "#d4742c", "#48457e": "#c0602a",
      "#4c4f86": "#a8542a"}),
    ("Walker", "skin5", redrawn(units.WALKER, head=brute_head, torso=brute_torso, arm_front=brute_arm_front),
     {"#8fcf5a": "#62b5a4", "#7eab5b": "#4f9a8a", "#7b55b8": "#7a4a32", "#6e4aa6": "#6a3f2b", "#48457e": "#3a3f4a",
      "#4c4f86": "#343842"}),
    ("Walker", "skin6", redrawn(units.WALKER, head=flyer_head, arm_front=flyer_arm_front, arm_back=flyer_arm_back),
     {"#8fcf5a": "#9fb4c8", "#7eab5b": "#8398ae", "#7b55b8": "#4a3a52", "#6e4aa6": "#3f3146", "#48457e": "#3a2c34",
      "#4c4f86": "#33262e"}),
    ("Spitter", "skin7", redrawn(units.SPITTER, head=caller_head),
     {"#b483d8": "#c9bfa4", "#9c6ec0": "#ada38a", "#4b3a5c": "#3a2c24", "#c4f53a": "#e8433a", "#a4dc36": "#c8352e"}),
    # the bosses of worlds 2 to 4: the powder boss in dusty tan and red flannel, the bayou hulk in swamp green
    # with violet blisters, the burning preacher pallid grey in black
    ("Walker", "skin8", redrawn(units.WALKER, head=bo.powder_head, torso=bo.powder_torso,
                                arm_front=bo.powder_arm_front),
     {"#8fcf5a": "#c2b86a", "#7eab5b": "#a89e58", "#7b55b8": "#c0552f", "#6e4aa6": "#a4492c", "#48457e": "#5a4a6a",
      "#4c4f86": "#52445e"}),
    ("Spitter", "skin8", redrawn(units.SPITTER, head=bo.hulk_head, torso=bo.hulk_torso),
     {"#b483d8": "#6fa37a", "#9c6ec0": "#5a8a66", "#c4f53a": "#c86af0", "#a4dc36": "#b05cf0"}),
    ("Walker", "skin9", redrawn(units.WALKER, head=bo.preacher_head, torso=bo.preacher_torso,
                                arm_front=bo.preacher_arm_front),
     {"#8fcf5a": "#a9b0c0", "#7eab5b": "#8e96a8", "#7b55b8": "#3a2c4a", "#6e4aa6": "#33263f", "#48457e": "#2c1d45",
      "#4c4f86": "#2a1b40", "#e8433a": "#ffb062"}),
    # the crawler in pale corpse mauve with an olive rag, drawn whole at knee height; the burning zombie charred
    ("Walker", "skin10", redrawn(units.WALKER, head=eo.crawler_head, jaw=eo.crawler_jaw, torso=eo.crawler_torso,
                                 arm_front=eo.crawler_arm_front, arm_back=eo.crawler_arm_back,
                                 leg_front=eo.crawler_leg_front, leg_back=eo.crawler_leg_back),
     {"#8fcf5a": "#c6a8b0", "#7eab5b": "#aa8e98", "#7b55b8": "#5a7a3a", "#48457e": "#5a4a3a", "#4c4f86": "#64523f"}),
    ("Walker", "skin11", redrawn(units.WALKER, head=eo.burning_head, torso=eo.burning_torso,
                                 arm_front=eo.burning_arm_front),
     {"#8fcf5a": "#6a5560", "#7eab5b": "#584650", "#7b55b8": "#3a2c34", "#6e4aa6": "#33262e", "#48457e": "#2c1d2a",
      "#4c4f86": "#2a1b26", "#e8433a": "#ffc533"}),
]


def skin_names(folder):
    return [skin for f, skin, _, _ in SKINS if f == folder]


def write_sprites():
    report = []
    for folder, skin, pieces, colours in SKINS:
        report += units.write_figure("%s/%s" % (folder, skin), pieces, "The %s, skin %s" % (folder.lower(), skin),
                                     units.ACID_GLOW, colours)
    return report


HOVER = 0.8  # how high the flyer's feet hang over its shadow, in world units


def child(o, name):
    return next(c for c in o["children"] if c["name"] == name)


def flyer_template():
    """The flyer: the walker rig drawn small and lifted off the ground over a small shadow. Its hit box reaches from
    the ground to its ears, so shots aimed at its feet or its body both land."""
    size = 0.85
    t = bt.zombie_template(6, "Walker", WALKER_CLIPS, (0.5, 0.9 + HOVER), "skin6", size)
    holder = child(child(child(t, "mainHeight"), "rotate"), "Size")
    holder["position"][1] = HOVER
    child(t, "Shadow")["scale"] = [0.6, 0.6, 1]
    top = HOVER + 1.5 * size
    body = child(t, "Body")["components"][0]
    body["size"]["y"] = top
    body["offset"]["y"] = round(top / 2, 4)
    child(t, "HpBar")["position"][1] = round(HOVER + 1.66 * size, 4)
    return t


WALKER_CLIPS = {"attack3": "attack3", "skill1": "skill1"}


def crawler_template():
    """The crawler: the walker rig at 0.95 with every piece drawn low. Its hit box is wide and reaches a world unit
    up, as a shot aimed at its feet or at its hump both land; its health bar sits just over its hump."""
    size = 0.95
    t = bt.zombie_template(8, "Walker", WALKER_CLIPS, (0.55, 0.35), "skin10", size, True)
    body = child(t, "Body")["components"][0]
    body["size"] = {"x": 0.9, "y": 1.0}
    body["offset"]["y"] = 0.5
    child(t, "HpBar")["position"][1] = 0.85
    child(t, "Shadow")["scale"] = [1.1, 0.8, 1]
    return t


def write_templates():
    # the runner, a head shorter than the walker; the brute, a third taller; the caller at the spitter's size
    write_json("resources/Unit/U4.template.json",
               bt.zombie_template(4, "Walker", WALKER_CLIPS, (0.5, 0.9), "skin4", 0.92, True))
    write_json("resources/Unit/U5.template.json",
               bt.zombie_template(5, "Walker", WALKER_CLIPS, (0.5, 0.9), "skin5", 1.3, True))
    write_json("resources/Unit/U6.template.json", flyer_template())
    # the bosses stand about twice the hero's height; the bayou hulk a little more, where his bulk is the point
    boss_walker = dict(WALKER_CLIPS, skill2="skill2")
    write_json("resources/Unit/U24.template.json",
               bt.zombie_template(24, "Walker", boss_walker, (0.5, 0.9), "skin8", 2.1, True))
    write_json("resources/Unit/U25.template.json",
               bt.zombie_template(25, "Spitter", {"skill1": "skill1", "skill2": "skill2", "reload": "reload"},
                                  (0.45, 1.0), "skin8", 2.2, True))
    write_json("resources/Unit/U26.template.json",
               bt.zombie_template(26, "Walker", boss_walker, (0.5, 0.9), "skin9", 2.1, True))
    write_json("resources/Unit/U8.template.json", crawler_template())
    write_json("resources/Unit/U9.template.json",
               bt.zombie_template(9, "Walker", WALKER_CLIPS, (0.5, 0.9), "skin11", 1.05, True))
    write_json("resources/Unit/U7.template.json",
               bt.zombie_template(7, "Spitter", {"skill1": "skill1", "reload": "reload"}, (0.45, 1.0), "skin7", 1.0,
                                  True))


# The check scene: each enemy in a row, in its idle, run, attack, hit and death clips (looped, so a shot at any
# moment catches one of them), drawn at the size the battle draws it.
CHECK_ROWS = [("Runner", "Walker", "skin4", 0.92, "skill1"), ("Brute", "Walker", "skin5", 1.3, "attack1"),
              ("Flyer", "Walker", "skin6", 0.85, "attack1"), ("Caller", "Spitter", "skin7", 1.0, "attack1"),
              ("Crawler", "Walker", "skin10", 0.95, "attack1"), ("Burning", "Walker", "skin11", 1.05, "skill1")]
# The bosses in a check scene of their own, as they are drawn twice as tall: their idle, run, attack, skill, hit
# and death.
BOSS_ROWS = [("PowderBoss", "Walker", "skin8", 2.1, "skill2"), ("BayouHulk", "Spitter", "skin8", 2.2, "skill2"),
             ("Preacher", "Walker", "skin9", 2.1, "skill1")]


def lineup(name, rows, clips, x0, step, y0, row_step):
    from scene import obj, zombie
    figures = []
    for row, (who, folder, skin, size, attack) in enumerate(rows):
        y = y0 - row * row_step
        for col, clip in enumerate(clips(attack)):
            figure = zombie("%s_%s" % (who, clip), folder, x0 + col * step, y, clip, 0.6, skin)
            figure["components"] = []
            figure["children"][1]["components"][0]["loop"] = True
            figure["scale"] = [size, size, 1]
            if who == "Flyer":
                figure["children"][1]["position"][1] = round(HOVER / size, 4)
                figure["children"][2]["position"][1] += round(HOVER / size, 4)
            figures.append(figure)
    return obj(name, (0, 0, 0), [], figures, scale=(0.8, 0.8, 1))


def check_scene():
    from scene import camera, obj, sprite
    rig = camera(6.5, None, (8.0, -0.4))
    rig["children"] = rig["children"][:1]  # no joystick over a check scene
    out = [rig,
           obj("Backdrop", (7.5, 8.0, 950), [sprite("Art/Battle/Arena1/ground", drawMode=1, size=(40, 16))])]
    out.append(lineup("Lineup", CHECK_ROWS, lambda attack: ("idle", "run", attack, "hit", "die"), 0, 1.5, 4.6, 2.3))
    out.append(lineup("Bosses", BOSS_ROWS, lambda attack: ("idle", "run", "attack1", attack, "die"), 9.0, 2.7, 3.6,
                      4.6))
    write_json("resources/Scenes/EnemyCheck.scene.json", {"objects": out})
