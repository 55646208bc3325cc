"""The battle's object templates: the three units (hero 3001, walker 1, spitter 2) and the pooled effects that the
battle scene's pools hand out (bullets, guns, muzzle flashes, bullet hits, blood, dust, damage number, status
markers, range and attack markers). Units stand with their feet at the origin; the battle places them at
z = y + 500, so local depths here are offsets from that (larger is farther)."""

import hero_anims
import units
from scene import gun, obj, sprite

E = "Art/Battle/Effects/"
FX = "resources/Templates/Battle/Fx/"


def comp(kind, **fields):
    c = {"type": kind}
    c.update(fields)
    return c


def curve(*points):
    return {"keys": [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in points]}


# ---- units ----

def body_box(size, height):
    """The hit box with its damage queue; the box's size is the unit's hit box."""
    return obj("Body", (0, 0, 0), [comp("BoxCollider", size={"x": size[0], "y": size[1]},
                                        offset={"x": 0, "y": height}),
                                   comp("ManagerCollision"), comp("InfoMySelf")])


def attack_box():
    return obj("Attack", (0, 0, 0), [comp("BoxCollider", size={"x": 0.6, "y": 0.6}, offset={"x": 0.5, "y": 0.6}),
                                     comp("ManagerCollision"), comp("InfoMySelf")])


def hp_bar(ally, height):
    """The frame with the fill under it; the fill is cut to the remaining health by HpBarUnit."""
    fill = obj("Fill", (0, 0, -0.01), [sprite(E + "hp_fill_" + ("ally" if ally else "enemy"), drawMode=1,
                                              size=(0.74, 0.08)),
                                       comp("HpBarUnit", withBar=0.74, spriteBarAlly="@" + E + "hp_fill_ally",
                                            spriteBarEnemy="@" + E + "hp_fill_enemy")])
    return obj("HpBar", (0, height, -0.5), [sprite(E + "hp_frame", drawMode=1, size=(0.84, 0.2))], [fill])


def points(fire, shell):
    """The attack part's own fire points (the hero's gun replaces them with its own) and the debris point."""
    return [obj("posBullet", (fire[0], fire[1], -0.05)), obj("posBulletMuzzle", (fire[0] + 0.02, fire[1], -0.06)),
            obj("posBulletShell", (shell[0], shell[1], -0.05)), obj("posDropItemDie", (0, 0.7, 0))]


def unit_root(name, uid, facing_right, children, lift, anim, skills=False):
    other = comp("OtherHelpUnit", attackColl="Attack", bodyColl="Body", infoAttack="Attack", posBullet="posBullet",
                 posBulletMuzzle="posBulletMuzzle", posBulletShell="posBulletShell",
                 posDropItemDie="posDropItemDie", trHeightUnit=lift, trRotateUnit=lift + "/rotate", trAnimUnit=anim)
    root = obj(name, (0, 0, 0), [
        comp("BaseUnit", idUnit=uid, firstFacingRight=facing_right, infoMyself="Body", hpbar="HpBar/Fill",
             shadownUnit="Shadow"),
        comp("ActionUnit"), comp("MotionUnit"), comp("BrainUnit"), comp("ControlPlanAI"), other, comp("UpdateZ")]
        + ([comp("ControlSkillUnit")] if skills else []),
        children)
    return root


def hero_anim():
    """The sprite-animated hero: Anim (animator and driver) / mainHeight / rotate / body and its pieces."""
    parts = {}
    for part, (_, _, parent, dz) in units.HERO.items():
        px, py = units.local_offset(units.HERO, part)
        parts[part] = obj(part, (px, py, dz), [sprite("Art/Battle/Hero/" + part)])
    for part, (_, _, parent, _) in units.HERO.items():
        if parent:
            parts[parent].setdefault("children", []).append(parts[part])
    rotate = obj("rotate", (0, 0, 0), [], [parts["body"]])
    return obj("Anim", (0, 0, 0), [comp("SpriteAnimator", controller="@Anim/Battle/Hero/hero"),
                                   comp("AnimUnitH1", hit="hit", hand="Anim/mainHeight/rotate/body/hand"),
                                   sound("hero_hurt")],
               [obj("mainHeight", (0, 0, 0), [], [rotate])])


def zombie_anim(folder, extra, skin="skin1", size=1.0):
    """A skeletal zombie: the driver sits on the skeleton's object, under mainHeight / rotate so that lift and
    tilt move it. A larger figure is drawn through a scaled holder above the driver's object, whose own scale the
    unit's set-up owns."""
    skins = ["skin1", "skin2"] if skin == "skin1" else [skin, skin]
    driver = comp("SpineAnimUnitBasic", idle="idle", die="die", die2="die2", hit="hit", run="run",
                  attack1="attack1", attack2="attack2", eventNameAttack="attack", eventNameSkill="skill",
                  skin=skin, skins=skins, **extra)
    anim = obj("Anim", (0, 0, 0), [comp("SkeletonAnimator", skeleton="@Anim/Battle/%s/%s" % (folder, folder.lower()),
                                        skin=skin, animation="idle"), comp("SkeletonRenderer"), driver])
    if size != 1.0:
        anim = obj("Size", (0, 0, 0), [], [anim], scale=(size, size, 1))
    return obj("mainHeight", (0, 0, 0), [], [obj("rotate", (0, 0, 0), [], [anim])])


def shadow(size=1.0):
    return obj("Shadow", (0.02, 0, 0.5), [sprite(E + "shadow")], scale=(size, size, 1) if size != 1.0 else None)


def hero_template():
    # His ring lies on the ground round his feet: it sorts on its own, so what he stands on covers it, not him.
    children = [shadow(), obj("Ring", (0, 0, 0.6), [sprite(E + "hero_ring"), comp("SortingGroup")]),
                body_box((0.6, 1.4), 0.7),
                attack_box(), hero_anim(), hp_bar(True, 1.78)] + points((0.55, 0.66), (0.2, 0.66))
    # The skill controller carries his dynamite.
    return unit_root("U3001", 3001, True, children, "Anim/mainHeight", "Anim", skills=True)


def zombie_template(uid, folder, extra, fire, skin="skin1", size=1.0, skills=False):
    children = [shadow(size), body_box((0.6 * size, 1.4 * size), 0.7 * size), attack_box(),
                zombie_anim(folder, extra, skin, size), hp_bar(False, 1.66 * size)] + points(fire, (0.1, 0.9 * size))
    anim = "mainHeight/rotate/Size/Anim" if size != 1.0 else "mainHeight/rotate/Anim"
    return unit_root("U%d" % uid, uid, True, children, "mainHeight", anim, skills)


# ---- pooled effects ----

def effect_anim(name, art, controller):
    return obj(name, (0, 0, 0), [sprite(E + art), comp("SpriteAnimator", controller="@Anim/Battle/Effects/" +
                                                       controller), comp("EffectAnimPlay")])


def timed(name, art, controller, seconds):
    """A plain effect of the transform pool: plays its clip and hides itself after `seconds`."""
    return obj(name, (0, 0, 0), [sprite(E + art), comp("SpriteAnimator", controller="@Anim/Battle/Effects/" +
                                                       controller),
                                 comp("AutoDestroy", timeDestroy=seconds, isHide=True, isPoolTransform=True)])


def bullet(kind, gid):
    return obj("Bullet%d" % kind, (0, 0, 0), [comp("BulletController", trHeightImg="Height",
                                                   trRotateImg="Height/Img")],
               [obj("Height", (0, 0, 0), [], [obj("Img", (0, 0, 0), [sprite(E + "bullet%d" % gid)])])])


GUN_SOUNDS = {17: "gun_pistol", 18: "gun_revolver", 19: "gun_rifle", 24: "gun_shotgun"}


def sound(*clips):
    """A sound player that the object's animation events call (PlaySFX); one of the clips at random."""
    return comp("HybirdAudioSFX", mIdStrings=list(clips))


def gun_template(gid):
    g = gun(gid, tour=False)
    g["name"] = "Gun%d" % gid
    g["components"] += [comp("Animation2dGun"), comp("GunObject", id=gid, posBulletFire="posBulletFire",
                                                     posBulletMuzzle="posBulletMuzzle",
                                                     posBulletShell="posBulletShell", animation2DGun="."),
                        sound(GUN_SOUNDS[gid])]
    return g


STATUS = [(1, "poison"), (2, "freeze"), (3, "burn"), (4, "thunder"), (5, "stun"), (6, "regen")]


def status(type_effect, name):
    return obj("Status_" + name, (0, 0, -0.6), [comp("SpriteAnimator", controller="@Anim/Battle/Effects/status_" +
                                                     name), comp("EffectOnUnit", typeEffect=type_effect)],
               # The marker itself sits where the battle pools put it (-0.01 for poison); its picture comes forward
               # past the unit's front layers (the hero's head is at -0.03), or the poncho and head hide it.
               [obj("Img", (0, 0, -0.05), [sprite(E + "status_" + name)])])


def damage_number():
    """Drawn at scale 0.2 by TextLostHp, so the font is five times the size it shows at: 44 reference pixels at
    rest, 55 at the top of a normal pop and 77 at a critical one; the battle camera shows them a tenth larger. The
    text stands on its point, so a number starts wholly above where it is put."""
    return obj("DamageNumber", (0, 0, 0), [
        comp("TextRenderer", text="0", fontSize=220, anchor=7, bold=True, outline=True, useGradient=True,
             gradientTop={"r": 1, "g": 1, "b": 1, "a": 1}, gradientBottom={"r": 1, "g": 0.89, "b": 0.42, "a": 1}),
        comp("TextLostHp", txtHp=".", animCurve=curve((0, 0), (1, 1)), animCurveMoveX=curve((0, 0), (1, 1)),
             animCurveYHeal=curve((0, 0), (1, 1)))])


ARC_CURVES = dict(animCurveX=curve((0, 0), (1, 1)),
                  animCurveY_1={"keys": [{"time": 0, "value": 0, "inTangent": 2, "outTangent": 2},
                                         {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]},
                  animCurveY_2={"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                                         {"time": 1, "value": 1, "inTangent": 2, "outTangent": 2}]},
                  animCurveAngle=curve((0, 0), (1, 1)))


def casing():
    """An ejected casing over its small shadow; the brass casing of the hand guns and the rifle."""
    img = obj("Img", (0, 0, -0.05), [sprite(E + "casing")])
    return obj("Casing", (0, 0, 0), [sprite(E + "shadow_small"),
                                     comp("BulletShell", bulletShell="Img", shadow=".",
                                          arrImgShell=["@" + E + "casing"], **ARC_CURVES)], [img])


def drop_item_die():
    """A death-debris piece: the object is its ground shadow, the picture a child; the curves shape its arc (x
    eases out, the rise slows to the top, the fall speeds up, the spin eases out)."""
    img = obj("Img", (0, 0, -1), [sprite("Art/Battle/Debris/bone")])
    return obj("DropItemDie", (0, 0, 0), [sprite(E + "shadow_small", color={"r": 1, "g": 1, "b": 1, "a": 1}),
                                           comp("DropItemDie", img="Img", shadow=".",
                                                animCurveX=curve((0, 0), (1, 1)),
                                                animCurveY_1={"keys": [{"time": 0, "value": 0, "inTangent": 2,
                                                                        "outTangent": 2},
                                                                       {"time": 1, "value": 1, "inTangent": 0,
                                                                        "outTangent": 0}]},
                                                animCurveY_2={"keys": [{"time": 0, "value": 0, "inTangent": 0,
                                                                        "outTangent": 0},
                                                                       {"time": 1, "value": 1, "inTangent": 2,
                                                                        "outTangent": 2}]},
                                                animCurveAngle=curve((0, 0), (1, 1)))], [img])


def markers():
    # The range ring lies in front of every unit, so it sorts on its own rather than with the unit it is put on.
    return {"RangeMarker": obj("RangeMarker", (0, 0, 0), [sprite(E + "range_ally"), comp("ShowRangeAttack"),
                                                          comp("SortingGroup")]),
            "LineDirecAtk": obj("LineDirecAtk", (0, 0, 0), [sprite(E + "range_enemy", drawMode=1, size=(2.0, 0.12)),
                                                            comp("LineDirecAtk")]),
            "AreaBox": obj("AreaBox", (0, 0, 0), [sprite(E + "telegraph_area", drawMode=1, size=(1, 1)),
                                                  comp("RangeAtkCB", imgArea=".")])}


def effects():
    out = {"Bullet%d" % k: bullet(k, g) for k, g in ((1, 17), (2, 18), (3, 19), (4, 24))}
    out.update({"Gun%d" % g: gun_template(g) for g in (17, 18, 19, 24)})
    out.update({"Muzzle%d" % i: effect_anim("Muzzle%d" % i, "flash%d" % i, "flash%d" % i) for i in (1, 2, 3)})
    out.update({"BulletHit%d" % i: effect_anim("BulletHit%d" % i, "hit_1", "hit%d" % i) for i in range(1, 6)})
    for i in range(1, 6):
        out["BulletHit%d" % i]["components"].append(sound("hit_flesh"))
    out["Blood"] = obj("Blood", (0, 0, 0), [sprite(E + "blood_1"),
                                            comp("SpriteAnimator", controller="@Anim/Battle/Effects/blood"),
                                            comp("AnimPlay", arrNameAnim=["blood1", "blood2"])])
    out["HitBloodMelee"] = timed("HitBloodMelee", "hit_1", "hit5", 0.3)
    out["HitBloodRange"] = timed("HitBloodRange", "hit_1", "hit1", 0.3)
    out["BloodCrit"] = timed("BloodCrit", "hit_1", "hit5", 0.3)
    out["BulletHitArmor"] = timed("BulletHitArmor", "hit_1", "hit2", 0.3)
    out["Dust"] = timed("Dust", "dust", "dust", 0.5)
    out["Explosion"] = effect_anim("Explosion", "explosion_1", "explosion")
    out["Smash"] = effect_anim("Smash", "smash", "smash")
    out["Explosion1"] = timed("Explosion1", "explosion_1", "explosion", 0.6)
    for name in ("Explosion", "Explosion1"):
        out[name]["components"].append(sound("explosion"))
    out["DropItemDie"] = drop_item_die()
    out["Casing"] = casing()
    out["DamageNumber"] = damage_number()
    out.update({"Status_" + n: status(t, n) for t, n in STATUS})
    out.update(markers())
    in_front(out)
    return out


# The battle camera sorts what stands on the field along its height; the flashes of a hit or a shot and the
# damage numbers are a layer over all of it, as they are shown just in front of the unit they mark.
IN_FRONT = ["Muzzle1", "Muzzle2", "Muzzle3", "BulletHit1", "BulletHit2", "BulletHit3", "BulletHit4", "BulletHit5",
            "Blood", "HitBloodMelee", "HitBloodRange", "BloodCrit", "BulletHitArmor", "Explosion", "Smash",
            "Explosion1", "DamageNumber"]
# Pieces thrown in an arc over their own shadow sort as one by the shadow's place on the ground.
ON_THE_GROUND = ["Casing", "DropItemDie"]


def in_front(templates):
    def lift(o):
        for c in o.get("components", []):
            if c["type"] in ("SpriteRenderer", "TextRenderer"):
                c["sortingOrder"] = 1
        for child in o.get("children", []):
            lift(child)
    for name in IN_FRONT:
        lift(templates[name])
    for name in ON_THE_GROUND:
        templates[name]["components"].append(comp("SortingGroup"))


def write_all():
    hero_anims.write_json("resources/Unit/U3001.template.json", hero_template())
    hero_anims.write_json("resources/Unit/U1.template.json",
                          zombie_template(1, "Walker", {"attack3": "attack3", "skill1": "skill1"}, (0.5, 0.9)))
    hero_anims.write_json("resources/Unit/U2.template.json",
                          zombie_template(2, "Spitter", {"skill1": "skill1", "reload": "reload"}, (0.45, 1.0)))
    hero_anims.write_json("resources/Unit/U3.template.json",
                          zombie_template(3, "Spitter", {"skill1": "skill1"}, (0.45, 1.0), "skin3", 1.15, True))
    hero_anims.write_json("resources/Unit/U23.template.json",
                          zombie_template(23, "Walker", {"attack3": "attack3", "skill1": "skill1"}, (0.5, 0.9),
                                          "skin3", 2.1, True))
    # Enemy 10, the acid spitter: the spitter in its teal skin, whose spit poisons.
    hero_anims.write_json("resources/Unit/U10.template.json",
                          zombie_template(10, "Spitter", {"skill1": "skill1", "reload": "reload"}, (0.45, 1.0),
                                          "skin2"))
    for name, o in effects().items():
        hero_anims.write_json(FX + name + ".template.json", o)


if __name__ == "__main__":
    write_all()
