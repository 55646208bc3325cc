"""The home scene: start-up objects, the main menu with its top bar, pager and tab bar, the campaign and talent
tabs, every popup of the menu, and the system panel."""

from home_templates import currency_counter
from scene_kit import (CREAM, GOLD, MUTED, Node, audio, button, call, colour, fill, image, keyed, label, picture,
                       rect, sound_cue, text)

ART = "Art/Home/"
PAGE_WIDTH = 1920  # the menu sets each page to the pager's width at run time
TOP = 130
BOTTOM = 150
SHADE = colour("#24142b", 0.72)
MAP_STEP = 24  # world units between two map pictures


def popup(name, component, size, title, children, close=True, title_key=None):
    """A popup: a dark cover, then a wooden panel with its title (in the player's language when a key names it)
    and a red close button."""
    title_label = label("Title", title, rect(pos=(0, 6), size=(min(size[0] - 160, 600), 70)), 50, 4,
                        col=colour(CREAM))
    if title_key:
        keyed(title_label, title_key)
    panel = Node("Panel", rect(size=size), [image("Ui/Art/Panel", sliced=True, raycast=True)], [
        Node("Ribbon", rect((0.5, 1), (0, -6), (min(size[0] - 120, 640), 96), pivot=(0.5, 0.5)),
             [image("Ui/Art/ButtonRed", sliced=True)], [title_label]),
    ] + children)
    root = Node(name, fill(), [component], [Node("Cover", fill(), [image(col=SHADE, raycast=True)]), panel],
                active=False)
    if close:
        panel.add(button("Close", "Red", rect((1, 1), (-10, -10), (84, 84)), "X", 44))
        component["btnBack"] = panel.children[-1].ref("Button")
    return root, panel


def child(node, name):
    return next(c for c in node.children if c.name == name)


def top_bar(menu):
    bar = Node("TopBar", rect((0, 1), (0, 0), (0, TOP), pivot=(0.5, 1), anchor_max=(1, 1)),
               [image(col=colour("#2c1d45", 0.92), raycast=True)])
    bar.add(Node("Edge", rect((0, 0), (0, 0), (0, 8), pivot=(0.5, 0), anchor_max=(1, 0)),
                 [image(col=colour("#24142b"))]))
    # The level's progress: an ink-edged bar whose dimmed purple track shows even while the blue fill is empty.
    bar.add(Node("ExpEdge", rect((0, 0.5), (150, -18), (342, 52), pivot=(0, 0.5)), [image(col=colour("#24142b"))]))
    exp = bar.add(Node("Exp", rect((0, 0.5), (156, -18), (330, 40), pivot=(0, 0.5)), template="Ui/FillBlue",
                       sets={".:Slider": {"value": 0.0},
                             "Well:Image": {"sprite": "@Ui/Art/FillPurple", "color": colour("#7a6a9a")}}))
    level = bar.add(Node("Level", rect((0, 0.5), (84, 0), (118, 118)), [], [
        picture("Badge", ART + "level", rect(size=(118, 118))),
        label("Value", "1", rect(pos=(0, 2), size=(100, 70)), 50, 4),
    ]))
    bar.add(label("LevelCaption", "LEVEL", rect((0, 0.5), (216, 24), (300, 40), pivot=(0, 0.5)), 32, 3))
    stamina = bar.add(currency_counter("stamina", 3, False))
    stamina.name = "Stamina"
    stamina.transform = rect((0.5, 0.5), (-330, 8), (360, 100))
    bar.add(label("Countdown", "", rect((0.5, 0.5), (-230, -44), (220, 34)), 26, 4, col=colour(MUTED)))
    gold = bar.add(currency_counter("coin", 1, True))
    gold.name = "Gold"
    gold.transform = rect((0.5, 0.5), (20, 2), (360, 100))
    gem = bar.add(currency_counter("gem", 2, True))
    gem.name = "Gem"
    gem.transform = rect((0.5, 0.5), (440, 2), (360, 100))
    settings = bar.add(button("Settings", "Purple", rect((1, 0.5), (-80, 2), (108, 108)), "", 10, children=[
        picture("Gear", ART + "settings", rect(pos=(0, 4), size=(78, 78))),
    ]))
    return bar, level, exp, stamina, gold, gem, settings


def raise_tab(tab, name, icon, key=None):
    """The active tab stands taller than the others, orange, its picture larger and lifted over its top edge: the
    toggle switches this plate on and off (its own bright plate is made clear). Its name follows the key, if any."""
    caption = label("Label", name, rect((0.5, 0.5), (54, -4), (256, 80)), 44, 4)
    if key:
        keyed(caption, key, upper=False)
    raised = tab.add(Node("Raised", fill((-10, -2, -10, -34)), [image("Ui/Art/TabOn", sliced=True),
                                                                 {"type": "CanvasGroup"}], [
        picture("Icon", ART + icon, rect((0, 0.5), (14, 22), (112, 112), pivot=(0, 0.5))),
        caption,
    ]))
    tab.sets[".:Toggle"]["graphic"] = raised.ref("CanvasGroup")
    tab.sets["On:Image"] = {"color": colour("#ffffff", 0.0)}


def tab_bar():
    bar = Node("TabBar", rect((0, 0), (0, 0), (0, BOTTOM), pivot=(0.5, 0), anchor_max=(1, 0)),
               [image(col=colour("#2c1d45", 0.95), raycast=True), {"type": "ToggleGroup"}])
    tabs, badges = [], {}
    names = [("Shop", "tab_shop"), ("Equipment", "tab_equipment"), ("Campaign", "tab_campaign"),
             ("Talent", "tab_talent")]
    for i, (name, icon) in enumerate(names):
        tab = bar.add(Node(name, rect((0.5, 0), (-600 + i * 400, 14), (380, 122), pivot=(0.5, 0)), template="Ui/Tab",
                           sets={"Label:Text": {"text": name, "fontSize": 40, "alignment": 4},
                                 "Label:Rectangle": {"anchoredPosition": {"x": 48, "y": 4},
                                                     "sizeDelta": {"x": -128, "y": 0}},
                                 ".:Toggle": {"isOn": i == 2, "group": bar.ref("ToggleGroup")}},
                           children=[picture("Icon", ART + icon, rect((0, 0.5), (62, 6), (84, 84)))]))
        key = {"Equipment": "TROOP_DETAIL"}.get(name)
        if key:
            keyed(tab, key, upper=False, caption="Label")
        raise_tab(tab, name, icon, key)
        tabs.append(tab)
        if name in ("Shop", "Equipment", "Talent"):
            # Astride the tab's top right corner, above a long label.
            corner = rect((1, 1), (-20, -10), (58, 58), pivot=(0.5, 0.5))
            badges[name] = tab.add(picture("Badge", ART + "alert", corner))
    return bar, tabs, badges


def campaign_page(map_views):
    page = Node("Campaign", rect(size=(PAGE_WIDTH, 800)), [])
    main = page.add(Node("Main", rect(size=(1920, 800)), []))
    # The map camera's picture, as large as the screen, behind the tab's own controls.
    picture_node = main.add(Node("MapPicture", fill((0, -BOTTOM, 0, -TOP)),
                                 [{"type": "RawImage", "raycastTarget": False}]))
    prev = main.add(button("Prev", "Orange", rect((0.5, 0.5), (-880, -10), (110, 130)), "", 10, children=[
        picture("Arrow", "Ui/Art/Arrow", rect(pos=(-2, 4), size=(56, 40)), aspect=True)]))
    prev.children[0].rotation = [0, 0, -90]
    nxt = main.add(button("Next", "Orange", rect((0.5, 0.5), (140, -10), (110, 130)), "", 10, children=[
        picture("Arrow", "Ui/Art/Arrow", rect(pos=(2, 4), size=(56, 40)), aspect=True)]))
    nxt.children[0].rotation = [0, 0, 90]
    # Board, the two tiles and PLAY stacked down the right side, a clear gap between each.
    board = main.add(Node("Board", rect((0.5, 0.5), (620, 208), (640, 370)),
                          [image("Ui/Art/Panel", sliced=True, raycast=True), {"type": "CanvasGroup"}]))
    board.add(Node("Ribbon", rect((0.5, 1), (0, -4), (600, 100)), [image("Ui/Art/ButtonRed", sliced=True)], [
        label("Name", "1. Map", rect(pos=(0, 6), size=(560, 70)), 46, 4, col=colour(CREAM))]))
    board.add(label("Description", "", rect(pos=(0, 8), size=(560, 150)), 30, 4, col=colour(CREAM), wrap=True,
                    body=True))
    bar = board.add(Node("StageBar", rect((0.5, 0), (0, 60), (540, 56), pivot=(0.5, 0)), template="Ui/FillGreen",
                         sets={".:Slider": {"value": 0.0}}))
    board.add(label("Reach", "Reach: 0/10", rect((0.5, 0), (0, 64), (520, 50), pivot=(0.5, 0)), 34, 4))
    rewards = main.add(button("StageRewards", "Blue", rect((0.5, 0.5), (465, -88), (300, 190)), "Stage Rewards", 30,
                              children=[picture("Chest", ART + "chest", rect(pos=(0, 32), size=(92, 92))),
                                        label("Count", "", rect((0.5, 0), (0, 14), (270, 34), pivot=(0.5, 0)), 26, 4,
                                              col=colour(CREAM), body=True),
                                        picture("Badge", ART + "alert", rect((1, 1), (-6, -6), (60, 60)))]))
    rewards.sets["Label:Rectangle"] = {"anchoredPosition": {"x": 0, "y": -28}}
    keyed(rewards, "QUESTS", upper=False, caption="Label")
    offline = main.add(button("OfflineRewards", "Purple", rect((0.5, 0.5), (780, -88), (300, 190)),
                              "Offline Earnings", 30,
                              children=[picture("Glass", ART + "hourglass", rect(pos=(0, 32), size=(92, 92)))]))
    offline.sets["Label:Rectangle"] = {"anchoredPosition": {"x": 0, "y": -36}}
    keyed(offline, "ATT_NAME_104", upper=False, caption="Label")
    # In PLAY's place, covered by it: shows only while the focused world is locked and PLAY is hidden.
    main.add(Node("Locked", rect((0.5, 0.5), (620, -306), (620, 170)), [image("Ui/Art/Well", sliced=True)], [
        picture("Lock", ART + "lock", rect((0, 0.5), (60, 4), (120, 120), pivot=(0, 0.5))),
        label("Text", "LOCKED", rect((0, 0.5), (400, 4), (380, 90), pivot=(0.5, 0.5)), 64, 4, col=colour(MUTED)),
    ]))
    play = main.add(button("Play", "Green", rect((0.5, 0.5), (620, -306), (620, 170)), "PLAY", 92, children=[
        Node("Cost", rect((1, 0.5), (-110, 8), (150, 84)), [image("Ui/Art/Well", sliced=True)], [
            picture("Bolt", ART + "stamina", rect((0, 0.5), (40, 0), (70, 70))),
            label("Value", "5", rect((0, 0.5), (100, 2), (60, 70)), 52, 4)])]))
    play.sets["Label:Rectangle"] = {"anchoredPosition": {"x": -70, "y": 7}}
    dev = main.add(button("Developer", "Purple", rect((0.5, 0.5), (-870, -330), (150, 80)), "DEV", 34))
    panel = {"type": "CampaignPanel", "m_Main": main.ref("Rectangle"), "m_BtnDebugPanel": dev.ref("Button"), "m_MapInfoBoard": board.ref("CanvasGroup"),
             "m_TxtMapName": board.children[0].children[0].ref("Text"),
             "m_TxtMapDescription": board.children[1].ref("Text"), "m_TxtHighestStage": board.children[3].ref("Text"),
             "m_StageBar": bar.ref("Slider"), "m_BtnNext": nxt.ref("Button"), "m_BtnPrev": prev.ref("Button"),
             "m_BtnPlay": play.ref("Button"), "m_RawImageMap": picture_node.ref("RawImage"), "m_BtnStageRewards": rewards.ref("Button"),
             "m_TxtStageRewards": rewards.children[1].ref("Text"), "m_RewardBuzz": rewards.children[2].ref(),
             "m_BtnOfflineRewards": offline.ref("Button")}
    page.components.append(panel)
    return page, panel


def talent_page():
    page = Node("Talent", rect(size=(PAGE_WIDTH, 800)), [])
    # Main spans the page's height: on a tall screen the grid below the header takes more rows of cards.
    main = page.add(Node("Main", rect((0.5, 0), (0, 0), (1920, 0), anchor_max=(0.5, 1)), []))
    header = main.add(Node("Hero", rect((0.5, 1), (0, -10), (900, 96), pivot=(0.5, 1)), [], [
        Node("Attack", rect((0.5, 0.5), (-230, 0), (420, 96)), [image("Ui/Art/Well", sliced=True)], [
            keyed(label("Caption", "ATTACK", rect((0, 0.5), (120, 0), (160, 50), pivot=(0, 0.5)), 30, 3,
                        col=colour(MUTED)), "ATTACK"),
            label("Value", "0", rect((1, 0.5), (-24, 0), (180, 60), pivot=(1, 0.5)), 46, 5, col=colour(GOLD)),
            picture("Icon", ART + "talent_2", rect((0, 0.5), (36, 0), (72, 72)))]),
        Node("Health", rect((0.5, 0.5), (230, 0), (420, 96)), [image("Ui/Art/Well", sliced=True)], [
            keyed(label("Caption", "HEALTH", rect((0, 0.5), (120, 0), (160, 50), pivot=(0, 0.5)), 30, 3,
                        col=colour(MUTED)), "HP"),
            label("Value", "0", rect((1, 0.5), (-24, 0), (180, 60), pivot=(1, 0.5)), 46, 5, col=colour("#ff8a8a")),
            picture("Icon", ART + "talent_1", rect((0, 0.5), (36, 0), (72, 72)))]),
    ]))
    grid = main.add(Node("Grid", rect((0.5, 0), (0, -58), (1800, -116), anchor_max=(0.5, 1)),
                         [{"type": "GridLayout", "cellSize": {"x": 430, "y": 330},
                           "cellSpacing": {"x": 20, "y": 20}, "constraint": 1, "constraintCount": 4,
                           "childAlignment": 4}]))
    card = grid.add(Node("Card", rect(size=(430, 330)), template="Templates/Home/TalentCard"))
    page.components.append({"type": "TalentPanel", "m_Main": main.ref("Rectangle"),
                            "m_TalentViews": [card.ref("TalentView")], "m_TalentsGrid": grid.ref("Rectangle"),
                            "m_TxtAtk": header.children[0].children[1].ref("Text"),
                            "m_TxtMaxHp": header.children[1].children[1].ref("Text")})
    return page


def tile_row(parent, pos, width):
    row = parent.add(Node("Tiles", rect(pos=pos, size=(width, 170)),
                          [{"type": "RowLayout", "spacing": 18, "childAlignment": 4}]))
    return row.add(Node("Tile", rect(size=(150, 150)), template="Templates/Home/RewardTile"))


def reward_popups():
    out = {}
    comp = {"type": "RewardsPopup"}
    root, panel = popup("RewardPopup", comp, (1000, 560), "REWARDS", [])
    tile = tile_row(panel, (0, 30), 900)
    ok = panel.add(button("Confirm", "Green", rect((0.5, 0), (0, 40), (320, 110), pivot=(0.5, 0)), "OK", 48))
    comp.update({"m_RewardViews": [tile.ref("ItemView")], "m_BtnConfirm": ok.ref("Button")})
    out["reward"] = root

    comp = {"type": "RewardOneByOnePopup"}
    root, panel = popup("RewardOneByOnePopup", comp, (1100, 600), "REWARDS", [], close=False)
    # A tap anywhere deals the next reward: the panel lets touches through to the cover under it.
    cover = root.children[0]
    cover.components.append({"type": "Button"})
    panel.components[0]["raycastTarget"] = False
    tiles = panel.add(Node("Tiles", rect(pos=(0, 40), size=(1000, 180)),
                           [{"type": "TableAlignmentUI", "tableLayoutType": 0, "alignmentType": 4, "maxColumn": 6,
                             "columnDistance": 164, "rowDistance": 170, "tweenTime": 0.2}]))
    tile = tiles.add(Node("Tile", rect(size=(150, 150)), template="Templates/Home/RewardTile"))
    hint = panel.add(label("Hint", "Tap to open the next", rect((0.5, 0), (0, 70), (700, 50), pivot=(0.5, 0)), 32, 4,
                           col=colour(MUTED), body=True))
    ok = panel.add(button("Confirm", "Green", rect((0.5, 0), (0, 40), (320, 110), pivot=(0.5, 0)), "OK", 48))
    comp.update({"m_RewardViews": [tile.ref("ItemView")], "m_BtnConfirm": ok.ref("Button"),
                 "m_TableAlignment": tiles.ref("TableAlignmentUI"), "m_Hint": hint.ref(),
                 "btnBack": cover.ref("Button")})
    out["onebyone"] = root

    comp = {"type": "LevelUpBonusPopup"}
    root, panel = popup("LevelUpPopup", comp, (900, 560), "LEVEL UP!", [], close=False)
    panel.add(label("Text", "Your level rose. A gift for the road:", rect(pos=(0, 130), size=(800, 60)), 32, 4,
                    col=colour(CREAM), body=True))
    tile = tile_row(panel, (0, 10), 800)
    ok = panel.add(keyed(button("Confirm", "Green", rect((0.5, 0), (0, 40), (320, 110), pivot=(0.5, 0)), "CLAIM", 48),
                         "CLAIM", caption="Label"))
    comp.update({"m_RewardViews": [tile.ref("ItemView")], "m_BtnConfirm": ok.ref("Button")})
    out["levelup"] = root

    comp = {"type": "OfflineRewardPopup"}
    root, panel = popup("OfflinePopup", comp, (1100, 620), "OFFLINE EARNINGS", [], title_key="ATT_NAME_104")
    panel.add(label("Text", "The scavengers kept working while you were away.", rect(pos=(0, 170), size=(960, 60)),
                    32, 4, col=colour(CREAM), body=True))
    tile = tile_row(panel, (0, 40), 1000)
    ok = panel.add(keyed(button("Confirm", "Green", rect((0.5, 0), (-190, 40), (340, 110), pivot=(0.5, 0)), "CLAIM",
                                48), "CLAIM", caption="Label"))
    bonus = panel.add(button("Bonus", "Purple", rect((0.5, 0), (190, 40), (340, 110), pivot=(0.5, 0)),
                             "WATCH AD", 42))
    comp.update({"m_RewardViews": [tile.ref("ItemView")], "m_BtnConfirm": ok.ref("Button"),
                 "m_BtnBonus": bonus.ref("Button")})
    out["offline"] = root
    for shown in out.values():
        shown.add(sound_cue("reward_coin"))
    return out


def message_popup(name, size):
    comp = {"type": "MessagesPopup", "mDefaultSize": {"x": size[0], "y": size[1]}}
    root, panel = popup(name, comp, size, "MESSAGE", [])
    title = panel.children[0].children[0]
    content = panel.add(label("Content", "", fill((50, 170, 50, 110)), 32, 4, col=colour(CREAM), wrap=True,
                              body=True))
    row = panel.add(Node("Buttons", rect((0.5, 0), (0, 36), (1000, 110), pivot=(0.5, 0)),
                         [{"type": "RowLayout", "spacing": 24, "childAlignment": 4}]))
    # Two buttons side by side keep clear of a narrow dialog's frame (14 units) and leave room for a caption
    # such as "EMAIL US".
    width = min(230, (size[0] - 76) // 2)
    yes = row.add(button("Yes", "Green", rect(size=(width, 100)), "YES", 40))
    no = row.add(button("No", "Red", rect(size=(width, 100)), "NO", 40))
    more = row.add(button("More", "Blue", rect(size=(width, 100)), "MORE", 36))
    comp.update({"mMainRect": panel.ref("Rectangle"), "mTxtTitle": title.ref("Text"), "mTxtContent": content.ref("Text"),
                 "mBtnYes": yes.ref("Button"), "mBtnNo": no.ref("Button"), "mBtnAdditionalDo": more.ref("Button")})
    return root


def loading_popup():
    comp = {"type": "LoadingPopup"}
    root, panel = popup("LoadingPopup", comp, (900, 360), "LOADING", [], close=False)
    bar = panel.add(Node("Bar", rect(pos=(0, -10), size=(760, 60)), template="Ui/FillOrange",
                         sets={".:Slider": {"value": 0.0}}))
    pct = panel.add(label("Percent", "0%", rect((0.5, 0), (0, 40), (300, 60), pivot=(0.5, 0)), 44, 4))
    comp.update({"m_ProgrssBar": bar.ref("Slider"), "m_TxtPercent": pct.ref("Text")})
    return root


def settings_panel():
    comp = {"type": "SettingsPanel", "m_Languages": ["english", "vietnamease"]}
    root, panel = popup("SettingsPanel", comp, (1000, 720), "SETTINGS", [])
    rows = []
    for i, (name, caption) in enumerate((("Sfx", "Sound effects"), ("Music", "Music"))):
        y = 150 - i * 150
        panel.add(Node(name + "Well", rect(pos=(0, y), size=(880, 120)), [image("Ui/Art/Well", sliced=True)]))
        toggle = panel.add(Node(name + "Toggle", rect(pos=(-190, y), size=(420, 70)), template="Ui/Checkbox",
                                sets={"Label:Text": {"text": caption, "fontSize": 38}}))
        slider = panel.add(Node(name + "Volume", rect(pos=(240, y), size=(360, 56)), template="Ui/Slider",
                                sets={".:Slider": {"maxValue": 1, "wholeNumbers": False, "value": 1}}))
        rows.append((toggle, slider))
    panel.add(label("LanguageCaption", "Language", rect(pos=(-300, -150), size=(260, 60)), 38, 3))
    english = panel.add(button("English", "Blue", rect(pos=(0, -150), size=(250, 96)), "English", 36))
    viet = panel.add(button("Vietnamese", "Blue", rect(pos=(280, -150), size=(280, 96)), "Tiếng Việt", 36))
    panel.add(label("Note", "Changes apply at once and are kept for the next start.",
                    rect((0.5, 0), (0, 50), (880, 50), pivot=(0.5, 0)), 28, 4, col=colour(MUTED), body=True))
    comp.update({"m_ToggleSfx": rows[0][0].ref("Toggle"), "m_SliderSfx": rows[0][1].ref("Slider"),
                 "m_ToggleMusic": rows[1][0].ref("Toggle"), "m_SliderMusic": rows[1][1].ref("Slider"),
                 "m_LanguageButtons": [english.ref("Button"), viet.ref("Button")],
                 "m_SptLanguage": "@Ui/Art/ButtonBlue", "m_SptLanguageChosen": "@Ui/Art/ButtonGreen"})
    return root


def stage_rewards_panel():
    comp = {"type": "StageRewardsPanel"}
    root, panel = popup("StageRewardsPanel", comp, (1160, 880), "STAGE REWARDS", [], title_key="QUESTS")
    # A recycling list: a few row views take turns showing the rows as the bar moves.
    view = panel.add(Node("View", fill((50, 40, 90, 110)),
                          [image("Ui/Art/Well", sliced=True, raycast=True), {"type": "Mask"}]))
    content = view.add(Node("Content", rect(size=(1000, 160)), []))
    row = content.add(Node("Row", rect(size=(1000, 160)), template="Templates/Home/StageRewardRow"))
    bar = panel.add(Node("Bar", rect((1, 0.5), (-58, -35), (22, 700)), template="Ui/ScrollBar"))
    view.components += [
        {"type": "ScrollView", "content": content.ref("Rectangle"), "horizontal": False,
         "verticalBar": bar.ref("ScrollBar")},
        {"type": "OptimizedVerticalScrollView", "scrollView": view.ref("ScrollView"),
         "container": content.ref("Rectangle"), "mask": view.ref("Mask"), "spacing": 12},
    ]
    comp.update({"m_ScrollView": view.ref("OptimizedVerticalScrollView"),
                 "m_StageRewardViewPrefab": row.ref("StageRewardView")})
    return root


def plain_page(name):
    page = Node(name, rect(size=(PAGE_WIDTH, 800)), [])
    main = page.add(Node("Main", rect(size=(1920, 800)), []))
    return page, main


def system_panel():
    comp = {"type": "SystemPanel"}
    system = Node("System", fill(), [comp], active=False)
    fps = system.add(Node("Fps", rect((0, 1), (20, -150), (220, 50), pivot=(0, 1)), [], [
        label("Text", "FPS:0", rect((0, 0.5), (0, 0), (220, 50), pivot=(0, 0.5)), 30, 3)]))
    dark = system.add(Node("Dark", fill(), [image(col=SHADE, raycast=True)], active=False))
    crash = message_popup("CrashPopup", (500, 600))
    system.add(crash)
    comp.update({"mCrashPopup": crash.ref("MessagesPopup"), "mTxtFPS": fps.children[0].ref("Text"),
                 "mImgDarkLayer": dark.ref("Image")})
    return system


def build():
    map_views = []
    canvas = Node("Canvas", {"type": "Rectangle"}, [{"type": "Canvas"}, {"type": "CanvasScaler"}])
    menu_comp = {"type": "MainMenuPanel"}
    menu = canvas.add(Node("Menu", fill(), [menu_comp]))
    pager = menu.add(Node("Pager", fill((0, BOTTOM, 0, TOP)), [image(col=colour("#000000", 0.0), raycast=True)]))
    pages = pager.add(Node("Pages", rect((0.5, 0), (0, 0), (4 * PAGE_WIDTH, 0), pivot=(0, 0.5), anchor_max=(0.5, 1)),
                           [{"type": "RowLayout", "stretchAcross": True},
                            {"type": "SizeFitter", "horizontalFit": 1, "verticalFit": 0}]))
    shop = shop_page()
    equipment = equipment_page()
    campaign, campaign_comp = campaign_page(map_views)
    talent = talent_page()
    for page in (shop, equipment, campaign, talent):
        pages.add(page)
    centre = pager.add(Node("Centre", rect(size=(10, 10)), []))
    pager.components += [
        {"type": "ScrollView", "content": pages.ref("Rectangle"), "horizontal": True, "vertical": False,
         "movementType": 0},
        {"type": "Mask"},
        {"type": "HorizontalSnapScrollView", "m_ScrollView": pager.ref("ScrollView"),
         "m_Items": [p.ref("Rectangle") for p in (shop, equipment, campaign, talent)],
         "m_PointToCheckDistanceToCenter": centre.ref("Rectangle")},
    ]
    bar, level, exp, stamina, gold, gem, settings = top_bar(menu)
    menu.add(bar)
    tabs, tab_list, badges = tab_bar()
    menu.add(tabs)
    campaign_comp["m_BtnSettings"] = settings.ref("Button")
    container = menu.add(Node("Container", fill(), [{"type": "PanelController"}], active=False))
    back = menu.add(Node("Back", fill(), [image(col=SHADE, raycast=True), {"type": "Button"}], active=False))
    message = menu.add(message_popup("MessagePopup", (900, 520)))
    loading = menu.add(loading_popup())
    popups = reward_popups()
    for p in popups.values():
        menu.add(p)
    settings_root = menu.add(settings_panel())
    stage_rewards = menu.add(stage_rewards_panel())
    select = menu.add(select_equipment_panel())
    smith = menu.add(blacksmith_panel())
    compare = menu.add(compare_panel())
    debug = menu.add(debug_panel())
    messages = menu.add(messages_manager())
    menu_comp.update({
        "btnBack": back.ref("Button"),
        "m_GemView": gem.ref("CurrencyView"), "m_GoldView": gold.ref("CurrencyView"),
        "m_StaminaView": stamina.ref("CurrencyView"),
        "m_TxtStaminaCountdown": child(bar, "Countdown").ref("Text"), "m_TxtLevel": level.children[1].ref("Text"),
        "m_ExpBar": exp.ref("Slider"), "m_HorizontalSnapScrollView": pager.ref("HorizontalSnapScrollView"),
        "m_ShopScreen": shop.ref("ShopPanel"),
        "m_EquipmentScreen": equipment.ref("EquipmentPanel"),
        "m_Screens": [shop.ref("ShopPanel"), equipment.ref("EquipmentPanel"),
                      campaign.ref("CampaignPanel"), talent.ref("TalentPanel")],
        "m_CampainScreen": campaign.ref("CampaignPanel"), "m_TalentScreen": talent.ref("TalentPanel"),
        "m_Container": container.ref("PanelController"), "m_MessagePopup": message.ref("MessagesPopup"),
        "m_MessagesManager": messages.ref("MessagesManager"), "m_LoadingPopup": loading.ref("LoadingPopup"),
        "m_RewardPopup": popups["onebyone"].ref("RewardOneByOnePopup"),
        "m_OfflineRewardPopup": popups["offline"].ref("OfflineRewardPopup"),
        "m_LevelUpBonusPopup": popups["levelup"].ref("LevelUpBonusPopup"),
        "m_SettingsPanel": settings_root.ref("SettingsPanel"),
        "m_StageRewardsPanel": stage_rewards.ref("StageRewardsPanel"),
        "m_SelectEquipmentPanel": select.ref("SelectEquipmentPanel"), "m_BlacksmithPanel": smith.ref("BlacksmithPanel"),
        "m_CompareEquipmentsPanel": compare.ref("CompareEquipmentsPanel"),
        "m_HomeDebugPanel": debug.ref("HomeDebugPanel"),
        "m_TabShop": tab_list[0].ref("Toggle"), "m_TabEquipment": tab_list[1].ref("Toggle"),
        "m_TabCampain": tab_list[2].ref("Toggle"), "m_TabTalent": tab_list[3].ref("Toggle"),
        "m_BuzzShop": badges["Shop"].ref(), "m_BuzzEquipment": badges["Equipment"].ref(),
        "m_BuzzTalent": badges["Talent"].ref(),
    })
    system = canvas.add(system_panel())
    world, map_camera = world_map()
    fx_picture = canvas.add(Node("Effects", fill(), [{"type": "RawImage", "raycastTarget": False}]))
    start = Node("Start", None, [{"type": "GameInit", "m_SystemPanel": system.ref()},
                                 {"type": "SceneHome", "m_MainMenu": menu.ref("MainMenuPanel"),
                                  "m_WorldMap": world.ref("WorldMapView")},
                                 {"type": "FPS"}])
    return [
        Node("Main Camera", None, [{"type": "Camera", "orthographicSize": 5.4}], position=[0, 0, -10],
             tag="MainCamera"),
        backdrop(),
        Node("Router", None, [{"type": "PointerRouter"}]),
        audio("music_home"),
        Node("Effects", None, [{"type": "SimpleLeanFX"}]),
        ui_effects(fx_picture),
        world, map_camera,
        Node("Data", None, [{"type": "GameData"}]),
        Node("Ads", None, [{"type": "AdsHelper"}, ads_manager()]),
        Node("Payment", None, [{"type": "GamePayment"}, {"type": "PaymentHelper"}]),
        start,
        canvas,
    ]


def coin_burst(name, sprite):
    """Coins or gems thrown up from a reward tile; the manager flies them to the counter after a second."""
    emitter = {"type": "ParticleEmitter", "sprite": "@" + ART + sprite, "playOnEnable": False, "duration": 0.1,
               "bursts": [{"time": 0.0, "count": 10}], "lifetime": {"min": 2.2, "max": 2.2},
               "startSpeed": {"min": 1.2, "max": 2.6}, "startSize": {"min": 0.5, "max": 0.7}, "spread": 360,
               "worldSpace": True}
    node = Node(name, None, [emitter], active=False)
    node.add(sound_cue("reward_coin", ui=False))
    node.components.append({"type": "CFX_ParticleComponent", "mMain": node.ref("ParticleEmitter"),
                            "mParticleSystems": [node.ref("ParticleEmitter")],
                            "mControllableParticle": node.ref("ParticleEmitter"),
                            "renderers": [node.ref("ParticleEmitter")]})
    return node


def world_map():
    """The map pictures, far from the rest of the world, and the camera that films them for the campaign tab.
    Each picture's island sits left of its centre, where the tab leaves room for it. The pictures lie far enough
    apart that a neighbour stays out of a 20:9 view; the glide's speed grows with the step, so a move keeps its
    time."""
    root = Node("WorldMap", None, [], position=[-300, 0, 0])
    views = []
    for i in range(4):
        view = root.add(Node("Map_%d" % (i + 1), None, [], position=[i * MAP_STEP, 0, 0]))
        for name, col in (("Active", None), ("Inactive", colour("#8a7aa8", 0.85))):
            sprite = {"type": "SpriteRenderer", "sprite": "@" + ART + "island_%d" % (i + 1)}
            if col:
                sprite["color"] = col
            view.add(Node(name, None, [sprite], position=[-3.7, 0.2, 0]))
        view.components.append({"type": "MapView", "m_FixedId": i + 1,
                                "m_MapAvatarActive": view.children[0].ref("SpriteRenderer"),
                                "m_MapAvatarInactive": view.children[1].ref("SpriteRenderer")})
        views.append(view)
    camera = Node("MapCamera", None, [{"type": "Camera", "orthographicSize": 5.4, "depth": -2,
                                       "backgroundColor": {"r": 0, "g": 0, "b": 0, "a": 0}}],
                  position=[-300, 0, -10])
    root.components.append({"type": "WorldMapView", "m_camera": camera.ref("Camera"),
                            "m_MapViews": [v.ref("MapView") for v in views], "m_MoveSpeed": 10000})
    return root, camera


def ui_effects(picture):
    """The reward effects, far from the map in the world, filmed into the picture that lies over the menus."""
    node = Node("UIEffects", None, [], position=[300, 0, 0])
    gold = node.add(coin_burst("FXGold", "coin"))
    gem = node.add(coin_burst("FXGem", "gem"))
    camera = node.add(Node("Camera", None, [{"type": "Camera", "orthographicSize": 5.4, "depth": -1,
                                             "backgroundColor": {"r": 0, "g": 0, "b": 0, "a": 0}}],
                           position=[0, 0, -10]))
    node.components.append({"type": "UIFXManager", "mFXGold": gold.ref("CFX_ParticleComponent"),
                            "mFXGem": gem.ref("CFX_ParticleComponent"), "mFxCamera": camera.ref("Camera"),
                            "mFxImage": picture.ref("RawImage")})
    return node


def ads_manager():
    """One network in test mode: its ads are the local placeholder with a countdown and a close button."""
    def ids(kind):
        return {"iosId": "home-test-" + kind, "androidId": "home-test-" + kind}
    return {"type": "AdsManager", "mAutoInit": True,
            "m_AdMobSettings": {"appId": ids("app"), "defaultBannerAdId": ids("banner"),
                                "defaultInterstitialAdId": ids("interstitial"), "defaultRewardedAdId": ids("rewarded"),
                                "enableTestMode": True, "weight": 1}}


def backdrop():
    """The dusk picture, enlarged so that it covers a 20:9 and a 4:3 screen as well."""
    node = Node("Backdrop", None, [{"type": "SpriteRenderer", "sprite": "@Art/Backgrounds/dusk_mesa"}],
                position=[0, 0, 950])
    node.scale = [1.36, 1.36, 1]
    return node


def messages_manager():
    comp = {"type": "MessagesManager"}
    root = Node("Messages", fill(), [comp], active=False)
    block = root.add(Node("Blocker", fill(), [image(col=colour("#24142b", 0.35), raycast=True)], active=False))
    bubble = root.add(Node("Bubble", rect(size=(300, 100)),
                           [image("Ui/Art/Panel", sliced=True, raycast=True), {"type": "ImageWithText"}], [
                               label("Text", "", fill((20, 15, 20, 15)), 30, 4, wrap=True)], active=False))
    toast = root.add(Node("Toast", rect((0.5, 0), (0, 200), (720, 110), pivot=(0.5, 0)),
                          [image("Ui/Art/Panel", sliced=True), {"type": "ImageWithText"}], [
                              label("Text", "", fill((30, 10, 30, 10)), 34, 4, wrap=True)], active=False))
    comp.update({"mImgBlock": block.ref("Image"), "mIwtMessage": bubble.ref("ImageWithText"),
                 "mIwtToastMessage": toast.ref("ImageWithText"), "mNotifications": []})
    return root


def chest_card(name, premium, pos):
    from home_templates import offer_buttons, price_button
    kind = "ChestPremiumView" if premium else "ChestView"
    card = Node(name, rect((0.5, 0), pos, (420, -60), anchor_max=(0.5, 1)),
                [image("Ui/Art/Panel", sliced=True, raycast=True)])
    title = card.add(Node("Ribbon", rect((0.5, 1), (0, -4), (400, 96)),
                          [image("Ui/Art/Button" + ("Purple" if premium else "Blue"), sliced=True)], [
                              label("Name", "Chest", rect(pos=(0, 6), size=(370, 64)), 40, 4)]))
    card.add(picture("Glow", "Ui/Art/Glow", rect(pos=(0, 170), size=(300, 300))))
    icon = card.add(picture("Icon", ART + "chest", rect(pos=(0, 170), size=(210, 210))))
    desc = card.add(label("Description", "", rect(pos=(0, 10), size=(370, 100)), 28, 4, col=colour(CREAM),
                          wrap=True, body=True))
    attention = card.add(label("Attention", "", rect(pos=(0, -66), size=(380, 60)), 28, 4, col=colour(GOLD),
                               wrap=True))
    value = card.add(label("Value", "", rect((1, 1), (-30, -130), (120, 50), pivot=(1, 0.5)), 34, 5))
    y = 140 if premium else 40
    for b in offer_buttons(340, y):
        card.add(b)
    comp = {"type": kind, "m_ImgIcon": icon.ref("Image"), "m_TxtName": title.children[0].ref("Text"),
            "m_TxtValue": value.ref("Text"), "m_TxtDescription": desc.ref("Text"),
            "m_TxtDrawAttention": attention.ref("Text")}
    kids = {c.name: c for c in card.children}
    comp.update({"m_BtnBuy": kids["Buy"].ref("Button"), "m_TxtCost": kids["Buy"].children[0].children[1].ref("Text"),
                 "m_ImgCurrency": kids["Buy"].children[0].children[0].ref("Image"),
                 "m_BtnOpenByKey": kids["Key"].ref("Button"), "m_BtnOpenByAds": kids["Ads"].ref("Button"),
                 "m_TxtSessionCoutdown": kids["Countdown"].ref("Text")})
    if premium:
        ten = card.add(price_button("BuyX10", "Orange", rect((0.5, 0), (0, 36), (340, 92), pivot=(0.5, 0)),
                                    "CostX10"))
        # The count at the button's left end, the price moved right to make room for it.
        ten.children[0].transform["anchoredPosition"]["x"] = 28
        ten.add(label("Caption", "x10", rect((0, 0.5), (16, 5), (70, 44)), 34, 3, col=colour(GOLD)))
        comp.update({"m_BtnBuyX10": ten.ref("Button"), "m_TxtCostX10": ten.children[0].children[1].ref("Text")})
    card.components.append(comp)
    return card


def shop_page():
    page = Node("Shop", rect(size=(PAGE_WIDTH, 800)), [])
    # As tall as the pager: on a taller screen the cards grow and the well shows more offers.
    main = page.add(Node("Main", rect((0.5, 0), (0, 0), (1920, 0), anchor_max=(0.5, 1)), []))
    normal = main.add(chest_card("ChestNormal", False, (-720, 0)))
    premium = main.add(chest_card("ChestPremium", True, (-280, 0)))
    view = main.add(Node("Offers", rect((0.5, 0), (450, 0), (1000, -30), anchor_max=(0.5, 1)),
                         [image("Ui/Art/Well", sliced=True, raycast=True), {"type": "Mask"}]))
    content = view.add(Node("Content", rect((0, 1), (0, 0), (0, 1200), pivot=(0.5, 1), anchor_max=(1, 1)),
                            [{"type": "ColumnLayout", "spacing": 10, "childAlignment": 1,
                              "padding": {"left": 0, "right": 0, "top": 12, "bottom": 12}},
                             {"type": "SizeFitter", "horizontalFit": 0, "verticalFit": 1}]))
    pools = {}
    for key, caption in (("Gem", "GEM OFFERS"), ("Gold", "GOLD OFFERS")):
        content.add(label(key + "Caption", caption, rect(size=(940, 50)), 44, 3, col=colour(GOLD)))
        grid = content.add(Node(key + "Grid", rect(size=(960, 300)),
                                [{"type": "GridLayout", "cellSize": {"x": 300, "y": 300},
                                  "cellSpacing": {"x": 20, "y": 20}, "constraint": 1, "constraintCount": 3,
                                  "childAlignment": 1},
                                 {"type": "SizeFitter", "horizontalFit": 0, "verticalFit": 1}]))
        pools[key] = grid.add(Node("Card", rect(size=(300, 300)), template="Templates/Home/OfferCard"))
    # A scroll bar along the well's right edge, clear of the third column, says that more offers lie below.
    bar = main.add(Node("Bar", rect((0.5, 0), (936, 0), (22, -100), anchor_max=(0.5, 1)), template="Ui/ScrollBar"))
    view.components.append({"type": "ScrollView", "content": content.ref("Rectangle"), "horizontal": False,
                            "vertical": True, "verticalBar": bar.ref("ScrollBar")})
    page.components.append({"type": "ShopPanel", "m_Main": main.ref("Rectangle"), "m_ScrollRect": view.ref("ScrollView"),
                            "m_ChestNormal": normal.ref("ChestView"), "m_ChestPremium": premium.ref("ChestPremiumView"),
                            "m_ShopItemGemViews": [pools["Gem"].ref("ShopItemView")],
                            "m_ShopItemGoldViews": [pools["Gold"].ref("ShopItemView")]})
    return page


def hero_figure(name, gun, scale, x):
    """The hero in his rest pose, put together from the battle's cut-out pieces (drawn in one frame with the origin
    between the feet), holding one gun at the grip."""
    import re
    grip = (110, -134)
    figure = Node(name, rect(pos=(x, -250), size=(10, 10)), [])
    pieces = [("Hero/leg_back", (0, 0)), ("Hero/arm_back", (0, 0)), ("Hero/scarf", (0, 0)), ("Hero/leg_front", (0, 0)),
              ("Hero/body", (0, 0)), ("Hero/poncho", (0, 0)), ("Hero/head", (0, 0)), ("Guns/" + gun, grip),
              ("Hero/fist", (0, 0))]
    for piece, offset in pieces:
        with open("resources/Art/Battle/%s.svg" % piece) as f:
            x0, y0, w, h = (float(v) for v in re.search(r'viewBox="([^"]*)"', f.read()).group(1).split())
        x0 += offset[0]
        y0 += offset[1]
        figure.add(picture(piece.split("/")[1], "Art/Battle/" + piece,
                           rect((0.5, 0.5), (x0 * scale, -y0 * scale), (w * scale, h * scale), pivot=(0, 1)),
                           aspect=False))
    return figure


def equipment_page():
    page = Node("Equipment", rect(size=(PAGE_WIDTH, 800)), [])
    main = page.add(Node("Main", rect((0.5, 0), (0, 0), (1920, 0), anchor_max=(0.5, 1)), []))
    hero = main.add(Node("Hero", rect((0.5, 0.5), (-560, 0), (760, 780)), []))
    hero.add(picture("Rays", "Ui/Art/Glow", rect(pos=(0, 60), size=(620, 620)), col=colour("#ffc533", 0.55)))
    # The hero stands left of centre on his pedestal: his cape and the rifle's muzzle (139 and 302 units either
    # side of his feet) keep clear of the two slot columns, whose inner edges lie at -225 and 265.
    feet, scale = -66, 1.05
    hero.add(picture("Pedestal", ART + "pedestal", rect(pos=(feet, -262), size=(400, 130))))
    figures = [hero.add(hero_figure(n, g, scale, feet)) for n, g in (("Revolver", "gun18"), ("Rifle", "gun19"),
                                                                ("Shotgun", "gun24"))]
    hero.components.append({"type": "CharacterView", "m_Revolver": figures[0].ref(), "m_AssaultRifle": figures[1].ref(),
                            "m_Shotgun": figures[2].ref()})
    slots = []
    places = [(-300, 210), (-300, 40), (-300, -130), (340, 40), (340, -130), (340, 210), (0, -330)]
    names = ["Weapon", "Helmet", "Armor", "Gloves", "Boots", "Drone1", "Drone2"]
    shapes = ["weapon", "helmet", "armor", "gloves", "boots", "drone", "drone"]
    for name, (x, y), shape in zip(names, places, shapes):
        sets = {"Empty:Image": {"sprite": "@" + ART + "slot_" + shape}}
        if name == "Weapon":
            sets[".:EquipmentEquippedSlot"] = {"m_DisplayWeaponSlot": True}
        slots.append(hero.add(Node(name, rect(pos=(x, y), size=(150, 150)), template="Templates/Home/SlotCard",
                                   sets=sets)))
    stats = main.add(Node("Stats", rect((0.5, 0.5), (-560, -340), (760, 96)), []))
    for i, (caption, icon, col) in enumerate((("ATTACK", "talent_2", GOLD), ("HEALTH", "talent_1", "#ff8a8a"))):
        well = stats.add(Node(caption.title(), rect(pos=(-236 + 472 * i, 0), size=(280, 96)),
                              [image("Ui/Art/Well", sliced=True)]))
        well.add(picture("Icon", ART + icon, rect((0, 0.5), (26, 0), (66, 66))))
        well.add(keyed(label("Caption", caption, rect((0, 0.5), (104, 18), (150, 40), pivot=(0, 0.5)), 26, 3,
                             col=colour(MUTED)), {"ATTACK": "ATTACK", "HEALTH": "HP"}[caption]))
        well.add(label("Value", "0", rect((0, 0.5), (104, -16), (166, 50), pivot=(0, 0.5)), 44, 3, col=colour(col)))
    board = main.add(Node("Inventory", rect((0.5, 0), (400, 10), (1060, -20), anchor_max=(0.5, 1)),
                          [image("Ui/Art/Panel", sliced=True, raycast=True)]))
    board.add(keyed(label("Title", "Inventory", rect((0, 1), (40, -60), (300, 70), pivot=(0, 0.5)), 50, 3),
                    "COLLECTION", upper=False))
    count = board.add(label("Count", "0", rect((0, 1), (300, -62), (120, 50), pivot=(0, 0.5)), 34, 3,
                            col=colour(MUTED)))
    view = board.add(Node("View", fill((34, 150, 34, 110)), [image("Ui/Art/Well", sliced=True, raycast=True),
                                                              {"type": "Mask"}]))
    content = view.add(Node("Content", rect((0, 1), (0, 0), (0, 600), pivot=(0.5, 1), anchor_max=(1, 1)),
                            [{"type": "GridLayout", "cellSize": {"x": 150, "y": 150}, "cellSpacing": {"x": 14, "y": 14},
                              "constraint": 1, "constraintCount": 6, "childAlignment": 0,
                              "padding": {"left": 11, "right": 11, "top": 14, "bottom": 14}},
                             {"type": "SizeFitter", "horizontalFit": 0, "verticalFit": 1}]))
    card = content.add(Node("Card", rect(size=(150, 150)), template="Templates/Home/GearCard"))
    view.components.append({"type": "ScrollView", "content": content.ref("Rectangle"), "horizontal": False,
                            "vertical": True})
    # Level with the title, above the well, flush with its right edge.
    sort = board.add(button("Sort", "Purple", rect((1, 1), (-34, -20), (260, 80)), "By level", 34))
    mats = board.add(Node("Materials", rect((0, 0), (34, 26), (560, 110), pivot=(0, 0)),
                          [{"type": "RowLayout", "spacing": 10, "childAlignment": 3}]))
    mat = mats.add(Node("Tile", rect(size=(100, 100)), template="Templates/Home/RewardTile"))
    smith = board.add(keyed(button("Blacksmith", "Orange", rect((1, 0), (-34, 26), (400, 110), pivot=(1, 0)),
                                   "Blacksmith", 44), "LAB", upper=False, caption="Label"))
    badge = smith.add(picture("Badge", ART + "alert", rect((1, 1), (-6, -6), (56, 56))))
    page.components.append({
        "type": "EquipmentPanel", "m_Main": main.ref("Rectangle"), **{"m_Slot" + n: s.ref("EquipmentEquippedSlot") for n, s in zip(names, slots)},
        "m_AllItemViews": [card.ref("EquipmentSlot")], "m_MaterialViews": [mat.ref("ItemView")],
        "m_TxtTotalDps": stats.children[0].children[2].ref("Text"), "m_TxtTotalHP": stats.children[1].children[2].ref("Text"),
        "m_BtnBlacksmith": smith.ref("Button"), "m_BtnSort": sort.ref("Button"), "m_CharacterView": hero.ref("CharacterView"),
        "m_BuzzBlacksmith": badge.ref(), "m_TxtCount": count.ref("Text")})
    return page


def select_equipment_panel():
    comp = {"type": "SelectEquipmentPanel"}
    root, panel = popup("SelectEquipmentPanel", comp, (1300, 780), "EQUIPMENT", [], title_key="TROOP_DETAIL")
    frame = panel.add(Node("Frame", rect((0, 1), (200, -236), (210, 210), pivot=(0.5, 0.5)),
                           [image(ART + "rarity_1")]))
    frame.add(picture("Glow", "Ui/Art/Glow", rect(size=(200, 200))))
    icon = frame.add(picture("Icon", "Art/Battle/Guns/gun18", rect(size=(160, 160))))
    name = panel.add(label("Name", "Item", rect((0, 1), (360, -140), (560, 60), pivot=(0, 0.5)), 48, 3))
    rarity = panel.add(label("Rarity", "Common", rect((0, 1), (360, -196), (300, 50), pivot=(0, 0.5)), 36, 3))
    level = panel.add(label("Level", "Lv.1/20", rect((0, 1), (680, -196), (260, 50), pivot=(0, 0.5)), 36, 3,
                            col=colour(CREAM)))
    power = panel.add(label("Power", "Power: 0", rect((0, 1), (360, -250), (400, 50), pivot=(0, 0.5)), 36, 3,
                            col=colour(GOLD)))
    desc = panel.add(label("Description", "", rect((0, 1), (80, -420), (520, 140), pivot=(0, 0.5)), 28, 0,
                           col=colour(CREAM), wrap=True, body=True))
    bars = panel.add(Node("BarStats", rect((1, 1), (-40, -280), (600, 330), pivot=(1, 1)),
                          [image("Ui/Art/Well", sliced=True),
                           {"type": "ColumnLayout", "spacing": 4, "childAlignment": 1,
                            "padding": {"left": 0, "right": 0, "top": 14, "bottom": 10}}]))
    bar = bars.add(Node("Row", rect(size=(560, 46)), template="Templates/Home/StatRow"))
    well = panel.add(Node("TextStats", rect((1, 1), (-40, -280), (600, 330), pivot=(1, 1)),
                          [image("Ui/Art/Well", sliced=True)], active=False))
    stats = well.add(label("Stats", "", fill((26, 20, 26, 20)), 30, 0, col=colour(CREAM), wrap=True, body=True))
    perks = panel.add(Node("Perks", rect((0, 1), (80, -540), (520, 90), pivot=(0, 0.5)),
                           [{"type": "RowLayout", "spacing": 14, "childAlignment": 3}]))
    perk = perks.add(Node("Perk", rect(size=(84, 84)), template="Templates/Home/PerkIcon"))
    compare = panel.add(button("Compare", "Purple", rect((1, 1), (-40, -150), (260, 90), pivot=(1, 0.5)), "Compare",
                               38))
    costs = panel.add(Node("Costs", rect((0, 0), (80, 40), (330, 120), pivot=(0, 0)),
                           [{"type": "RowLayout", "spacing": 12, "childAlignment": 3}]))
    cost = costs.add(Node("Tile", rect(size=(110, 110)), template="Templates/Home/RewardTile"))
    upgrade = panel.add(keyed(button("Upgrade", "Green", rect((0.5, 0), (40, 40), (300, 110), pivot=(0.5, 0)),
                                     "Upgrade", 44), "UPGRADE", upper=False, caption="Label"))
    equip = panel.add(button("Equip", "Blue", rect((1, 0), (-60, 40), (300, 110), pivot=(1, 0)), "Equip", 44))
    # The arrows sit on the panel's side edges, mostly outside, clear of the stat well.
    prev = panel.add(button("Prev", "Orange", rect((0, 0.5), (-30, 0), (90, 120), pivot=(0.5, 0.5)), "", 10,
                         children=[
        picture("Arrow", "Ui/Art/Arrow", rect(pos=(-2, 4), size=(46, 34)), aspect=True)]))
    prev.children[0].rotation = [0, 0, -90]
    nxt = panel.add(button("Next", "Orange", rect((1, 0.5), (30, 0), (90, 120), pivot=(0.5, 0.5)), "", 10,
                         children=[
        picture("Arrow", "Ui/Art/Arrow", rect(pos=(2, 4), size=(46, 34)), aspect=True)]))
    nxt.children[0].rotation = [0, 0, 90]
    comp.update({"m_ImgIcon": icon.ref("Image"), "m_ImgFrame": frame.ref("Image"), "m_TxtName": name.ref("Text"),
                 "m_TxtRarity": rarity.ref("Text"), "m_TxtLevel": level.ref("Text"), "m_TxtPower": power.ref("Text"),
                 "m_TxtDescription": desc.ref("Text"), "m_TxtStats": stats.ref("Text"),
                 "m_BarStatsContainer": bars.ref(), "m_TextStatsContainer": well.ref(),
                 "m_EquipmentStatViews": [bar.ref("EquipmentStatView")], "m_PerkViews": [perk.ref("PerkView")],
                 "m_BtnCompare": compare.ref("Button"),
                 "m_MaterialViews": [cost.ref("ItemView")], "m_BtnUpgrade": upgrade.ref("Button"),
                 "m_BtnEquip": equip.ref("Button"), "m_BtnPrev": prev.ref("Button"), "m_BtnNext": nxt.ref("Button")})
    return root


def blacksmith_panel():
    comp = {"type": "BlacksmithPanel"}
    root, panel = popup("BlacksmithPanel", comp, (1500, 860), "BLACKSMITH", [], title_key="LAB")
    panel.add(label("Hint", "Pick an item, then three of the same kind and rarity to raise its rarity.",
                    rect((0.5, 1), (0, -110), (1300, 50)), 30, 4, col=colour(CREAM), body=True))
    slots = []
    for i, (name, x) in enumerate((("Main", -420), ("Material1", -140), ("Material2", 40), ("Material3", 220))):
        slot = panel.add(Node(name, rect((0.5, 1), (x, -250), (160, 160), pivot=(0.5, 0.5)),
                              template="Templates/Home/GearCard"))
        slots.append(slot)
    panel.add(label("Plus", "+", rect((0.5, 1), (-280, -250), (80, 80), pivot=(0.5, 0.5)), 70, 4, col=colour(GOLD)))
    evolve = panel.add(keyed(button("Evolve", "Orange", rect((0.5, 1), (480, -250), (300, 120), pivot=(0.5, 0.5)),
                                    "Evolve", 48), "TRANSMUTE", upper=False, caption="Label"))
    view = panel.add(Node("View", fill((40, 40, 40, 360)), [image("Ui/Art/Well", sliced=True, raycast=True),
                                                             {"type": "Mask"}]))
    content = view.add(Node("Content", rect((0, 1), (0, 0), (0, 400), pivot=(0.5, 1), anchor_max=(1, 1)),
                            [{"type": "GridLayout", "cellSize": {"x": 150, "y": 150}, "cellSpacing": {"x": 14, "y": 14},
                              "constraint": 1, "constraintCount": 8, "childAlignment": 0,
                              "padding": {"left": 61, "right": 61, "top": 14, "bottom": 14}},
                             {"type": "SizeFitter", "horizontalFit": 0, "verticalFit": 1}]))
    card = content.add(Node("Card", rect(size=(150, 150)), template="Templates/Home/GearCard"))
    view.components.append({"type": "ScrollView", "content": content.ref("Rectangle"), "horizontal": False,
                            "vertical": True})
    comp.update({"m_MainItemView": slots[0].ref("EquipmentSlot"), "m_ItemView1": slots[1].ref("EquipmentSlot"),
                 "m_ItemView2": slots[2].ref("EquipmentSlot"), "m_ItemView3": slots[3].ref("EquipmentSlot"),
                 "m_AllItemViews": [card.ref("EquipmentSlot")], "m_BtnEvole": evolve.ref("Button")})
    return root


def compare_panel():
    comp = {"type": "CompareEquipmentsPanel"}
    root, panel = popup("CompareEquipmentsPanel", comp, (1300, 940), "COMPARE", [])
    cards = []
    for name, x in (("Item1", -420), ("Item2", 420)):
        card = panel.add(Node(name, rect((0.5, 1), (x, -170), (150, 150), pivot=(0.5, 0.5)),
                              template="Templates/Home/GearCard"))
        cards.append(card)
    powers = []
    for name, x in (("Power1", -420), ("Power2", 420)):
        powers.append(panel.add(label(name, "Power: 0", rect((0.5, 1), (x, -276), (380, 50), pivot=(0.5, 0.5)), 34,
                                      4, col=colour(GOLD))))
    panel.add(label("Versus", "VS", rect((0.5, 1), (0, -180), (200, 90), pivot=(0.5, 0.5)), 70, 4, col=colour(GOLD)))
    rows = panel.add(Node("Rows", rect((0.5, 1), (0, -312), (1160, 312), pivot=(0.5, 1)),
                          [image("Ui/Art/Well", sliced=True),
                           {"type": "ColumnLayout", "spacing": 4, "childAlignment": 1,
                            "padding": {"left": 0, "right": 0, "top": 14, "bottom": 10}}]))
    row = rows.add(Node("Row", rect(size=(1000, 44)), template="Templates/Home/CompareRow"))
    panel.add(label("Hint", "Pick two weapons to compare", rect((0.5, 1), (0, -654), (900, 44), pivot=(0.5, 0.5)), 28,
                    4, col=colour(MUTED), body=True))
    view = panel.add(Node("View", fill((70, 26, 70, 684)), [image("Ui/Art/Well", sliced=True, raycast=True),
                                                             {"type": "Mask"}]))
    content = view.add(Node("Content", rect((0, 1), (0, 0), (0, 200), pivot=(0.5, 1), anchor_max=(1, 1)),
                            [{"type": "GridLayout", "cellSize": {"x": 130, "y": 130}, "cellSpacing": {"x": 14, "y": 14},
                              "constraint": 1, "constraintCount": 7, "childAlignment": 1,
                              "padding": {"left": 0, "right": 0, "top": 14, "bottom": 14}},
                             {"type": "SizeFitter", "horizontalFit": 0, "verticalFit": 1}]))
    card = content.add(Node("Card", rect(size=(130, 130)), template="Templates/Home/GearCard"))
    view.components.append({"type": "ScrollView", "content": content.ref("Rectangle"), "horizontal": False,
                            "vertical": True})
    comp.update({"m_ItemView1": cards[0].ref("EquipmentSlot"), "m_ItemView2": cards[1].ref("EquipmentSlot"),
                 "m_TxtPower1": powers[0].ref("Text"), "m_TxtPower2": powers[1].ref("Text"),
                 "m_ComparedStatViews": [row.ref("EquipmentComparedStatView")],
                 "m_EquipmentViews": [card.ref("EquipmentSlot")]})
    return root


def debug_panel():
    comp = {"type": "HomeDebugPanel"}
    root, panel = popup("DebugPanel", comp, (900, 760), "DEVELOPER", [])
    grid = panel.add(Node("Buttons", rect(pos=(0, -30), size=(800, 560)),
                          [{"type": "GridLayout", "cellSize": {"x": 380, "y": 110}, "cellSpacing": {"x": 24, "y": 24},
                            "constraint": 1, "constraintCount": 2, "childAlignment": 4}]))
    cheats = [("AddGold", "+1000 Gold", "Green"), ("AddGems", "+100 Gems", "Green"), ("AddExp", "+200 Exp", "Blue"),
              ("ShowOffline", "Offline", "Purple"), ("ShowMessage", "Message", "Blue"), ("ShowLoading", "Loading", "Orange"),
              ("Crash", "Crash", "Red")]
    for op, caption, col in cheats:
        b = grid.add(button(op, col, rect(size=(380, 110)), caption, 40,
                            calls=[call(root.ref("HomeDebugPanel"), op)]))
        if op == "AddExp":
            comp["m_BtnCheatExp"] = b.ref("Button")
    return root
