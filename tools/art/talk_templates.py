"""The battle's talk and shout pieces: the speech bubble (a nine-sliced cream card with an ink edge and a tail,
its text box 3 world units wide), the help shout (a fixed "HELP!" that swells and drifts) and the vehicle
explosion of the allies' wagon. Templates of the battle pools; the sprite at 100 px a world unit."""

from battle_templates import comp, curve, timed
from cel import raw, write_piece
from hero_anims import write_json
from scene import obj, sprite

FX = "resources/Templates/Battle/Fx/"
E = "Art/Battle/Effects/"
INK = "#24142b"


def write_sprites():
    bubble = [raw('<rect x="-60" y="-40" width="120" height="80" rx="22" fill="%s"/>' % INK),
              raw('<rect x="-54" y="-34" width="108" height="68" rx="17" fill="#fff1d0"/>'),
              raw('<rect x="-50" y="-30" width="100" height="14" rx="7" fill="#ffffff" opacity="0.5"/>')]
    tail = [raw('<path d="M-14 -6 L14 -6 L-10 26Z" fill="%s" stroke="%s" stroke-width="10" '
                'stroke-linejoin="round"/>' % ("#fff1d0", INK)),
            raw('<path d="M-10 -10 L10 -10 L-6 16Z" fill="#fff1d0"/>')]
    return [write_piece("resources/" + E + "speech_bubble", bubble, (0, 0), 100, "Speech bubble card",
                        box=(-61, -41, 61, 41), border=(26, 26, 26, 26)),
            write_piece("resources/" + E + "speech_tail", tail, (0, -6), 100, "Speech bubble tail")]


def speech_bubble():
    text = obj("Text", (0, 0, -0.02), [comp("TextRenderer", text="", fontSize=30, bold=False, outline=False,
                                              shadow=False, width=300,
                                              color={"r": 0.14, "g": 0.08, "b": 0.17, "a": 1})])
    back = obj("Back", (0, 0, 0), [sprite(E + "speech_bubble", drawMode=1, size=(2.0, 1.0))])
    # The tail points down to the talker from the bubble's lower left corner.
    tail = obj("Tail", (-0.6, -0.5, -0.01), [sprite(E + "speech_tail")])
    return obj("SpeechBubble", (0, 0, 0), [comp("SpeechUnit", txt="Text", spriteRender="Back")], [back, tail, text])


def help_shout():
    """Drawn at scale 0.15 to 0.4 by TextHelpUnit, so the font is large."""
    return obj("HelpShout", (0, 0, 0), [
        comp("TextRenderer", text="HELP!", fontSize=200, bold=True, outline=True, useGradient=True,
             gradientTop={"r": 1, "g": 0.95, "b": 0.8, "a": 1}, gradientBottom={"r": 1, "g": 0.65, "b": 0.2, "a": 1}),
        comp("TextHelpUnit", txt=".", animCurveX=curve((0, 0), (1, 1)), animCurveY=curve((0, 0), (0.4, 0.8), (1, 1)))])


def write_all():
    write_json(FX + "SpeechBubble.template.json", speech_bubble())
    write_json(FX + "HelpShout.template.json", help_shout())
    write_json(FX + "ExplosionVehicle.template.json", timed("ExplosionVehicle", "explosion_1", "explosion_vehicle", 1.7))
