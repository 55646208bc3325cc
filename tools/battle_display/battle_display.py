"""The battle display: health, gold, stage counter, gun panel with ammunition and reload, the pause button, the
skill button, the off-screen arrows, and the seven battle popups."""

from display_kit import (CREAM, GOLD, HOME_ART, HUD_ART, MUTED, SHADE, Node, button, call, colour, fill, grid, image,
                         keyed, label, picture, popup, rect, reward_row, sound_cue, SubRef)


def health(comp):
    box = Node("Health", rect((0, 1), (30, -30), (560, 180), pivot=(0, 1)), [])
    bar = box.add(Node("Bar", rect((0, 1), (92, -52), (450, 58), pivot=(0, 0.5)), template="Ui/FillRed",
                       sets={".:Slider": {"value": 1.0}, "Value:Text": {"text": "100", "fontSize": 40}}))
    box.add(picture("Heart", HUD_ART + "heart", rect((0, 1), (70, -52), (112, 112), pivot=(0.5, 0.5))))
    well = box.add(Node("Gold", rect((0, 1), (92, -138), (260, 70), pivot=(0, 0.5)), [image("Ui/Art/Well", sliced=True)]))
    gold = well.add(label("Value", "0", rect((0, 0.5), (78, 2), (170, 60), pivot=(0, 0.5)), 40, 3))
    well.add(picture("Coin", HOME_ART + "coin", rect((0, 0.5), (0, 0), (84, 84))))
    comp.update({"mSliderBarHP": bar.ref("Slider"), "txtHp": SubRef(bar, "Value", "Text")})
    comp["txtGoldInGame"] = gold.ref("Text")
    return box


def stage_counter(comp):
    box = Node("Stage", rect((0.5, 1), (0, -30), (300, 96), pivot=(0.5, 1)), [image("Ui/Art/Well", sliced=True)])
    box.add(picture("Flag", HUD_ART + "flag", rect((0, 0.5), (20, 2), (96, 96))))
    value = box.add(label("Value", "1/10", rect((0, 0.5), (86, 2), (200, 80), pivot=(0, 0.5)), 52, 4))
    comp["txtInfoStage"] = value.ref("Text")
    return box


def gun_panel(comp):
    box = Node("Gun", rect((1, 1), (-176, -24), (470, 150), pivot=(1, 1)), [image("Ui/Art/Panel", sliced=True)])
    dial = box.add(picture("Reload", HUD_ART + "dial_ready", rect((0, 0.5), (84, 0), (124, 124), pivot=(0.5, 0.5)),
                           aspect=True))
    # The dial turns to its reloading face as a reload starts; the panel plays this beside it. A gold ring sweeps
    # round it as the reload runs.
    dial.components.append({"type": "HybirdAudioSFX", "mIdStrings": ["gun_reload"]})
    sweep = dial.add(Node("Sweep", fill(), [radial(image(HUD_ART + "dial_sweep", aspect=True))]))
    icon = box.add(picture("Icon", "Art/Battle/Guns/gun17", rect((0, 0.5), (84, 0), (96, 72), pivot=(0.5, 0.5)),
                           aspect=True))
    box.add(picture("Ammo", HUD_ART + "ammo", rect((0, 0.5), (196, 20), (64, 64), pivot=(0.5, 0.5))))
    value = box.add(label("Bullets", "6", rect((0, 0.5), (236, 20), (200, 70), pivot=(0, 0.5)), 56, 3))
    # The bar shows what is left in the magazine, and fills again during a reload.
    bar = box.add(Node("Magazine", rect((0, 0.5), (166, -36), (270, 32), pivot=(0, 0.5)), template="Ui/FillOrange",
                       sets={".:Slider": {"value": 1.0}, "Value:Text": {"text": "", "fontSize": 10}}))
    pause = Node("Pause", rect((1, 1), (-86, -28), (132, 132), pivot=(0.5, 1)), template="Ui/ButtonBlue",
                 sets={"Label:Text": {"text": "", "fontSize": 10}}, children=[
                     Node("BarLeft", rect(pos=(-18, 6), size=(22, 62)), [image(col=colour(CREAM))]),
                     Node("BarRight", rect(pos=(18, 6), size=(22, 62)), [image(col=colour(CREAM))]),
                 ])
    comp.update({"mImgIconGun": icon.ref("Image"), "txtBullet": value.ref("Text"),
                 "mSliderMagazine": bar.ref("Slider"), "imgReloadSweep": sweep.ref("Image"),
                 "imgBgRoload": dial.ref("Image"), "sfxReload": dial.ref("HybirdAudioSFX"),
                 "bgReloadDone": "@" + HUD_ART + "dial_ready", "bgReloading": "@" + HUD_ART + "dial",
                 "mBtnPause": pause.ref("Button")})
    return box, pause


def radial(img):
    """An image shown as a clockwise share from the top, empty to begin with."""
    img.update({"imageType": 2, "fillMethod": 2, "fillOrigin": 0, "fillAmount": 0.0})
    return img


def skill_button():
    """The touch skill's button in the bottom-right corner, 170 px, over the corner the field leaves free: the
    display hands its tap gesture and ready badge to the unit it shows while that unit has a touch skill, and
    drains a cover with the seconds left while the skill cools down. Hidden until a unit takes it."""
    box = Node("Skill", rect((1, 0), (-40, 30), (170, 170)), [])
    well = box.add(Node("SkillButton", fill(), [{"type": "Image", "sprite": "@" + HUD_ART + "skill_well",
                                                 "preserveAspect": True}, {"type": "TapGesture"}], active=False))
    well.add(picture("Face", HUD_ART + "dynamite", rect(size=(150, 150))))
    cover = well.add(Node("Cover", fill(), [radial(image(HUD_ART + "skill_cover", aspect=True))]))
    ready = well.add(picture("Ready", HUD_ART + "skill_ready", rect((1, 1), (-26, -26), (76, 76), pivot=(0.5, 0.5))))
    ready.active = False
    seconds = well.add(label("Seconds", "", fill(), 84, 4))
    box.components.append({"type": "TouchSkillButton", "gesture": well.ref("TapGesture"), "readyIcon": ready.ref(),
                           "cooldownFill": cover.ref("Image"), "secondsLeft": seconds.ref("Text")})
    return box


def arrows(comp):
    box = Node("EnemyArrows", fill(), [])
    arrow = box.add(Node("Arrow", rect(size=(84, 84)), [], [
        Node("Turn", rect(size=(84, 84)), [], [picture("Img", HUD_ART + "pointer", rect(size=(84, 84)))]),
    ], active=False))
    arrow.components.append({"type": "UIEnemyOutScene", "pointerRectTransform": arrow.ref("Rectangle"),
                             "trucXoayTransform": arrow.children[0].ref("Rectangle")})
    comp.update({"mRectEnemyOutContainer": box.ref("Rectangle"), "mListUIEnemyOut": [arrow.ref("UIEnemyOutScene")]})
    return box


def debug_controls(comp):
    items = []
    for name, caption, field in (("SwitchGun", "Gun", "mBtnSwitchGun"), ("SkipStage", "Skip", "mBtnSkipStage"),
                                 ("Lose", "Lose", "mBtnLose")):
        b = button(name, "Grey", rect((0, 0), (80 + 180 * len(items), 60), (160, 80)), caption, 34)
        comp[field] = b.ref("Button")
        items.append(b)
    text = label("DebugStage", "", rect((0, 0), (400, 160), (700, 50), pivot=(0, 0.5)), 26, 3, body=True)
    comp["mTxtDebugStage"] = text.ref("Text")
    return items + [text]


def ability_card(name, size, description=True):
    """An offered ability: its medallion, name and description; the whole card is the button."""
    w, h = size
    card = Node(name, rect(size=size), [image("Ui/Art/CardBlue", sliced=True, raycast=True), {"type": "Button"}], [
        picture("Glow", "Ui/Art/Glow", rect((0.5, 1), (0, -h * 0.05), (w * 0.66, w * 0.66))),
        picture("Icon", HUD_ART + "ability_1", rect((0.5, 1), (0, -h * 0.1), (w * 0.5, w * 0.5))),
        label("Name", "Ability", rect((0.5, 1), (0, -h * 0.1 - w * 0.52), (w - 20, 60 if description else 40)),
              40 if description else 24, 4, col=colour(CREAM)),
    ])
    if description:
        # An offer being taken: the pick's sound. The pause list shows owned abilities and stays quiet.
        card.components += [{"type": "HybirdAudioSFX", "mIdStrings": ["ability_pick"]}]
        card.components[1]["onClick"] = {"calls": [call(card.ref("HybirdAudioSFX"), "PlaySFX")]}
    comp = {"type": "ItemPickAbilitySkill", "m_Btn": card.ref("Button"), "icon": card.children[1].ref("Image"),
            "txtName": card.children[2].ref("Text")}
    if description:
        card.add(label("Description", "", rect((0.5, 0), (0, 40), (w - 50, h * 0.28), pivot=(0.5, 0)), 29, 4,
                       col=colour(CREAM), wrap=True, body=True))
        comp["txtDescription"] = card.children[3].ref("Text")
    card.components.append(comp)
    return card


def video_icon(x):
    return picture("Video", HUD_ART + "video", rect((0, 0.5), (x, 4), (72, 72)))


def picked_ability_row(name="Ability"):
    """A picked ability in the pause popup: its medallion and name on a card, display only."""
    row = Node(name, rect(size=(324, 72)), [image("Ui/Art/CardBlue", sliced=True, raycast=True), {"type": "Button"}], [
        picture("Icon", HUD_ART + "ability_1", rect((0, 0.5), (12, 0), (56, 56), pivot=(0, 0.5))),
        label("Name", "Ability", rect((0, 0.5), (78, 0), (236, 60), pivot=(0, 0.5)), 30, 3, col=colour(CREAM)),
    ])
    row.components.append({"type": "ItemPickAbilitySkill", "m_Btn": row.ref("Button"), "icon": row.children[0].ref("Image"),
                           "txtName": row.children[1].ref("Text")})
    return row


def pause_popup():
    comp = {"type": "PauseGamePopup"}
    root, panel = popup("PausePopup", comp, (1160, 940), "PAUSED", "Blue")
    panel.add(label("AbilitiesTitle", "Abilities", rect((0.5, 1), (0, -110), (900, 50)), 40, 4, col=colour(GOLD)))
    # Up to twelve picked abilities show in three columns.
    well = panel.add(Node("AbilitiesWell", rect((0.5, 1), (0, -156), (1060, 364), pivot=(0.5, 1)),
                          [image("Ui/Art/Well", sliced=True)]))
    cells = well.add(grid("Abilities", fill((18, 18, 18, 18)), (324, 72), 12, 3))
    cells.components[0]["childAlignment"] = 1
    row = cells.add(picked_ability_row())
    stats = panel.add(label("Stats", "", rect((0.5, 1), (0, -534), (1100, 100), pivot=(0.5, 1)), 30, 4,
                            col=colour(CREAM), wrap=True, body=True))
    toggles = []
    for i, name in enumerate(("Music", "Sound", "Vibration")):
        toggles.append(panel.add(Node(name, rect((0.5, 0.5), (-370 + 370 * i, -212), (320, 64)),
                                      template="Ui/Checkbox", sets={"Label:Text": {"text": name, "fontSize": 34},
                                                                    ".:Toggle": {"isOn": True}})))
    home = panel.add(button("Home", "Red", rect((0.5, 0), (-360, 50), (300, 120), pivot=(0.5, 0)), "Home", 46))
    replay = panel.add(button("Replay", "Orange", rect((0.5, 0), (0, 50), (300, 120), pivot=(0.5, 0)), "Replay", 46))
    resume = panel.add(button("Resume", "Green", rect((0.5, 0), (360, 50), (300, 120), pivot=(0.5, 0)), "Resume", 46))
    comp.update({"m_TogMusic": toggles[0].ref("Toggle"), "m_TogSFX": toggles[1].ref("Toggle"),
                 "m_TogVibration": toggles[2].ref("Toggle"), "m_BtnReplay": replay.ref("Button"),
                 "m_BtnMenu": home.ref("Button"), "m_BtnResume": resume.ref("Button"),
                 "txtDebugStatsHero": stats.ref("Text"), "mRectSkillPickContainer": cells.ref("Rectangle"),
                 "mListItemSkillPick": [row.ref("ItemPickAbilitySkill")]})
    return root


def end_popup(name, kind, title, ribbon, line):
    comp = {"type": kind}
    root, panel = popup(name, comp, (1160, 720), title, ribbon)
    root.add(sound_cue("win_jingle" if kind == "WinPopup" else "lose_jingle"))
    line_text = panel.add(label("Line", line, rect((0.5, 1), (0, -126), (1000, 50)), 36, 4, col=colour(CREAM),
                                body=True))
    view = panel.add(Node("Rewards", rect((0.5, 0.5), (0, 20), (1040, 330)), [image("Ui/Art/Well", sliced=True)]))
    cells = view.add(grid("Rows", fill((20, 20, 20, 20)), (150, 150), 18, 6))
    row = cells.add(reward_row())
    home = panel.add(button("Home", "Blue", rect((0.5, 0), (-220, 50), (360, 124), pivot=(0.5, 0)), "Home", 48))
    again = panel.add(button("Replay", "Green", rect((0.5, 0), (220, 50), (360, 124), pivot=(0.5, 0)), "Play again",
                             46))
    comp.update({"m_BtnReset": again.ref("Button"), "m_BtnHome": home.ref("Button"), "m_TrContent": cells.ref("Rectangle"),
                 "m_RewardViews": [row.ref("RewardInfoUIInGame")]})
    if kind == "WinPopup":
        # A trial's win names the stage it cleared in place of this line.
        comp["m_TxtLine"] = line_text.ref("Text")
    return root


def ability_popup():
    comp = {"type": "PickAbilitySkillPopup"}
    root, panel = popup("AbilityPopup", comp, (1460, 860), "CHOOSE AN ABILITY", "Purple")
    cells = panel.add(grid("Cards", rect((0.5, 0.5), (0, 10), (1380, 560)), (420, 540), 30, 3))
    card = cells.add(ability_card("Card", (420, 540)))
    take = panel.add(button("TakeAll", "Purple", rect((0.5, 0), (0, 40), (520, 116), pivot=(0.5, 0)), "Take both",
                            44, children=[video_icon(56)]))
    take.sets["Label:Rectangle"] = {"anchoredPosition": {"x": 40, "y": 4}}
    comp.update({"btnGetAll": take.ref("Button"), "mRectDKTriggerWaveContainer": cells.ref("Rectangle"),
                 "mListDKTriggerWaveUnit": [card.ref("ItemPickAbilitySkill")]})
    return root


def mount_popup():
    comp = {"type": "GetMountPopup"}
    root, panel = popup("MountPopup", comp, (1000, 780), "A WILD MOUNT", "Orange")
    pic = panel.add(picture("Mount", HUD_ART + "bull", rect((0.5, 1), (0, -290), (300, 300))))
    hint = panel.add(label("Hint", "Ride it into battle and on to the next stage!", rect((0.5, 0), (0, 210),
                                                                                         (880, 60)), 32, 4,
                           col=colour(CREAM), body=True))
    done = panel.add(label("Success", "It's yours! Climb on.", rect((0.5, 0), (0, 210), (880, 60)), 40, 4,
                           col=colour(GOLD)))
    done.active = False
    buttons = panel.add(grid("Buttons", rect((0.5, 0), (0, 50), (820, 120), pivot=(0.5, 0)), (370, 120), 80, 2))
    no = buttons.add(button("NoThanks", "Grey", rect(size=(370, 120)), "No thanks", 42))
    get = buttons.add(button("GetMount", "Green", rect(size=(370, 120)), "Free", 44, children=[video_icon(50)]))
    get.sets["Label:Rectangle"] = {"anchoredPosition": {"x": 30, "y": 4}}
    ride = buttons.add(button("RideOn", "Orange", rect(size=(370, 120)), "Ride on", 46))
    ride.active = False
    comp.update({"btnGetMount": get.ref("Button"), "btnNoThank": no.ref("Button"), "btnRideOn": ride.ref("Button"),
                 "txtFree": _label_of(get), "iconWatch": get.children[0].ref("Image"), "txtHideMount": hint.ref("Text"),
                 "txtSuccess": done.ref("Text"), "imgMount": pic.ref("Image")})
    return root


def _label_of(btn):
    return SubRef(btn, "Label", "Text")


def claim_popup():
    comp = {"type": "RewardCompleteStagePopup"}
    root, panel = popup("ClaimPopup", comp, (1160, 660), "STAGE CLEAR", "Green")
    root.add(sound_cue("reward_coin"))
    view = panel.add(Node("Rewards", rect((0.5, 0.5), (0, 30), (1040, 330)), [image("Ui/Art/Well", sliced=True)]))
    cells = view.add(grid("Rows", fill((20, 20, 20, 20)), (150, 150), 18, 6))
    row = cells.add(reward_row())
    ok = panel.add(keyed(button("Claim", "Green", rect((0.5, 0), (0, 44), (400, 124), pivot=(0.5, 0)), "Claim", 50),
                         "CLAIM", upper=False, caption="Label"))
    comp.update({"btnOK": ok.ref("Button"), "m_TrContent": cells.ref("Rectangle"), "m_RewardViews": [row.ref("RewardInfoUIInGame")]})
    return root


def box_popup():
    comp = {"type": "RewardOpenBoxBossPopup"}
    root, panel = popup("BoxPopup", comp, (1100, 760), "BOSS BOX", "Orange")
    box = panel.add(picture("Box", HOME_ART + "chest", rect((0.5, 0.5), (0, 60), (300, 300))))
    cells = panel.add(grid("Rows", rect((0.5, 0.5), (0, 60), (900, 200)), (170, 170), 18, 5))
    row = cells.add(reward_row())
    # The buttons share a centred row, so "Claim" stands alone in the middle once the video has paid.
    buttons = panel.add(grid("Buttons", rect((0.5, 0), (0, 50), (860, 120), pivot=(0.5, 0)), (380, 120), 80, 2))
    ok = buttons.add(button("Leave", "Grey", rect(size=(380, 120)), "Lost it", 44))
    ads = buttons.add(button("Open", "Purple", rect(size=(380, 120)), "Open", 46, children=[video_icon(50)]))
    ads.sets["Label:Rectangle"] = {"anchoredPosition": {"x": 36, "y": 4}}
    comp.update({"btnOK": ok.ref("Button"), "btnAds": ads.ref("Button"), "mTxtBtnOk": _label_of(ok),
                 "iconBox": box.ref("Image"), "m_TrContent": cells.ref("Rectangle"),
                 "m_RewardViews": [row.ref("RewardInfoUIInGame")]})
    return root


def build():
    canvas = Node("BattleDisplay", {"type": "Rectangle"}, [{"type": "Canvas"}, {"type": "CanvasScaler"}])
    comp = {"type": "GameplayPanel"}
    display = canvas.add(Node("Display", fill(), [comp]))
    display.add(arrows(comp))
    display.add(health(comp))
    display.add(stage_counter(comp))
    gun, pause = gun_panel(comp)
    display.add(gun)
    display.add(pause)
    display.add(skill_button())
    for control in debug_controls(comp):
        control.active = False
        display.add(control)
    back = display.add(Node("Back", fill(), [image(col=SHADE, raycast=True), {"type": "Button"}], active=False))
    comp["mBtnGlobalBack"] = back.ref("Button")
    popups = {"mPausePopup": (pause_popup(), "PauseGamePopup"),
              "mLosePopup": (end_popup("LosePopup", "LosePopup", "DEFEATED", "Red", "What you found stays with you."),
                             "LosePopup"),
              "mWinPopup": (end_popup("WinPopup", "WinPopup", "VICTORY!", "Green", "The world is cleared. Loot:"),
                            "WinPopup"),
              "mPickAbilitySkillPopup": (ability_popup(), "PickAbilitySkillPopup"),
              "mGetMountPopup": (mount_popup(), "GetMountPopup"),
              "mRewardCompleteStagePopup": (claim_popup(), "RewardCompleteStagePopup"),
              "mRewardOpenBoxBossPopup": (box_popup(), "RewardOpenBoxBossPopup")}
    for field, (node, kind) in popups.items():
        display.add(node)
        comp[field] = node.ref(kind)
    return canvas
