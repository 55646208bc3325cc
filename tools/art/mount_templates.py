"""The mount's template: the bull (2001), a skeletal unit with a seat for its rider (posMountForUnit, under the lift
so that the rider rises and tilts with it). Feet at the origin, art facing right."""

import units
from battle_templates import attack_box, body_box, comp, hp_bar, points, unit_root
from hero_anims import write_json
from scene import obj, sprite

E = "Art/Battle/Effects/"
# The bull is drawn at the cast's scale and shown larger: a mount stands over its rider.
BULL_SCALE = 1.3


def bull_anim():
    driver = comp("SpineAnimUnitBasic", idle="idle", die="die", die2="die", hit="hit", run="run",
                  eventNameAttack="attack", eventNameSkill="skill", skin="skin1", skins=["skin1"])
    anim = obj("Anim", (0, 0, 0), [comp("SkeletonAnimator", skeleton="@Anim/Battle/Bull/bull", skin="skin1",
                                        animation="idle"), comp("SkeletonRenderer"), driver])
    sx, sy = units.to_world(units.BULL_SEAT)
    # The rider's object stands on the seat and its lift is the seat's height again, so the seat sits at half
    # the saddle's height: feet on the saddle. Slightly in front of the bull's body.
    seat = obj("posMountForUnit", (round(sx * BULL_SCALE, 4), round(sy * BULL_SCALE / 2, 4), -0.05))
    rotate = obj("rotate", (0, 0, 0), [], [anim], scale=(BULL_SCALE, BULL_SCALE, 1))
    return obj("mainHeight", (0, 0, 0), [], [rotate, seat])


def bull_template():
    shadow = obj("Shadow", (0.05, 0, 0.5), [sprite(E + "shadow")], scale=(2.6, 1.7, 1))
    children = [shadow, body_box((2.4, 1.6), 0.95), attack_box(), bull_anim(),
                hp_bar(False, 2.3)] + points((1.4, 1.3), (0.0, 1.3))
    root = unit_root("U2001", 2001, True, children, "mainHeight", "mainHeight/rotate/Anim")
    for c in root["components"]:
        if c["type"] == "OtherHelpUnit":
            c["posMountForUnit"] = "mainHeight/posMountForUnit"
    return root


def write_sprites():
    # Written after every other piece: the shading's gradient ids are numbered in writing order.
    return units.write_figure("Bull", units.BULL, "The bull")


def write_all():
    write_json("resources/Unit/U2001.template.json", bull_template())
