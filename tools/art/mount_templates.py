"""The templates of the bull (2001), a skeletal mount with a seat for its rider (posMountForUnit, under the lift so
that the rider rises and tilts with it), and of the allied gunner (3002). Feet at the origin, art facing right."""

import ally_figure
import units
from battle_templates import attack_box, body_box, comp, hp_bar, points, shadow, unit_root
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


def ranger_anim():
    driver = comp("SpineAnimUnitBasic", idle="idle", die="die", die2="die", hit="hit", run="run", attack1="attack1",
                  eventNameAttack="attack", eventNameSkill="skill", skin="skin1", skins=["skin1"])
    anim = obj("Anim", (0, 0, 0), [comp("SkeletonAnimator", skeleton="@Anim/Battle/Ranger/ranger", skin="skin1",
                                        animation="idle"), comp("SkeletonRenderer"), driver])
    return obj("mainHeight", (0, 0, 0), [], [obj("rotate", (0, 0, 0), [], [anim])])


def ranger_template():
    # The muzzle of the rifle in the raised fist, in world units from the feet.
    children = [shadow(), body_box((0.6, 1.4), 0.7), attack_box(),
                ranger_anim(),
                hp_bar(True, 1.78)] + points((0.95, 0.72), (0.35, 0.72))
    # The ranger's heal is a skill: it needs the skill controller.
    return unit_root("U3002", 3002, True, children, "mainHeight", "mainHeight/rotate/Anim", skills=True)


def write_sprites():
    # Written after every other piece: the shading's gradient ids are numbered in writing order.
    return units.write_figure("Bull", units.BULL, "The bull") + ally_figure.write_sprites()


def write_all():
    ally_figure.write_anims()
    write_json("resources/Unit/U2001.template.json", bull_template())
    write_json("resources/Unit/U3002.template.json", ranger_template())
