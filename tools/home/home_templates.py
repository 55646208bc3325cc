"""The templates of the home screens, each look written once: the reward tile, the currency counter, the talent
card and the stage-reward row."""

from scene_kit import (CREAM, GOLD, MUTED, Node, button, colour, fill, image, keyed, label, picture, rect, text)

ART = "Art/Home/"


def reward_tile():
    """A rarity frame, the icon and the amount (ItemView)."""
    return Node("RewardTile", rect(size=(150, 150)), [
        image(ART + "rarity_1"),
        {"type": "ItemView", "imgBg": ".:Image", "imgIcon": "Icon:Image", "iwtValue": "Value:ImageWithText",
         "maxBgSize": {"x": 150, "y": 150}, "iconFixedRatio": 0.62},
    ], [
        picture("Glow", "Ui/Art/Glow", rect(pos=(0, 8), size=(120, 120))),
        picture("Icon", ART + "coin", rect(pos=(0, 10), size=(92, 92))),
        # The amount on a tag in the rarity's colours, as the gear cards show their level.
        Node("Value", rect((0.3, 0), (-4, 8), (-8, 40), pivot=(0.5, 0), anchor_max=(1, 0)),
             [image("Ui/Art/Tag", sliced=True), {"type": "ImageWithText"}],
             [Node("Text", fill((6, 0, 6, 0)), [dict(text("0", 30, 4, outline=False), shadow=False)])]),
    ])


def currency_counter(icon, currency, shortcut):
    """An icon over the left end of a sunken well with the value, and an optional '+' to the shop. Placed in the
    scene (not a template file), so its references are scene paths."""
    well = Node("Well", rect((0, 0.5), (46, 0), (250, 62), pivot=(0, 0.5)), [image("Ui/Art/Well", sliced=True)])
    # The icon covers the well's left end (46 to 142); the value fills the rest.
    value = label("Value", "0", rect((0, 0.5), (144, 2), (148, 56), pivot=(0, 0.5)), 38, 4)
    pic = picture("Icon", ART + icon, rect((0, 0.5), (46, 0), (96, 96)))
    comp = {"type": "CurrencyView", "mCurrencyId": currency, "mImgIcon": pic.ref("Image"),
            "mTxtValue": value.ref("Text")}
    node = Node("Counter", rect(size=(360, 100)), [comp], [well, value, pic])
    if shortcut:
        plus = node.add(button("Plus", "Green", rect((0, 0.5), (318, 2), (70, 64)), "+", 48))
        comp["mBtnShortcut"] = plus.ref("Button")
    return node


def talent_card():
    """A talent group: medallion, name, stat, and the upgrade button with its gold cost; a lock cover."""
    return Node("TalentCard", rect(size=(430, 330)), [
        image("Ui/Art/Panel", sliced=True, raycast=True),
        {"type": "TalentView", "m_ImgIcon": "Medal/Icon:Image", "m_TxtName": "Name:Text", "m_TxtStats": "Stat:Text",
         "m_BtnUpgrade": "Upgrade:Button", "m_TxtCost": "Upgrade/Cost/Value:Text", "m_Cost": "Upgrade/Cost",
         "m_Lock": "Lock", "m_TxtLockMessage": "Message:Text", "m_CanUpdate": "CanUpgrade"},
    ], [
        Node("Medal", rect((0, 1), (82, -92), (116, 116), pivot=(0.5, 0.5)), [image("Ui/Art/CardPurple", sliced=True)], [
            picture("Icon", ART + "talent_1", rect(size=(82, 82))),
        ]),
        label("Name", "Talent (0/10)", rect((0, 1), (156, -46), (262, 50), pivot=(0, 0.5)), 26, 3),
        label("Stat", "+0 Health", rect((0, 1), (156, -112), (262, 76), pivot=(0, 0.5)), 26, 3,
              col=colour(CREAM), wrap=True, body=True),
        button("Upgrade", "Green", rect((0.5, 0), (0, 34), (360, 84), pivot=(0.5, 0)), "", 40, children=[
            Node("Cost", rect(size=(260, 70)), [], [
                picture("Coin", ART + "coin", rect((0, 0.5), (34, 4), (60, 60))),
                label("Value", "0", rect((0, 0.5), (104, 6), (156, 60), pivot=(0, 0.5)), 40, 3),
            ]),
        ]),
        Node("Lock", rect((0.5, 0), (0, 34), (360, 84), pivot=(0.5, 0)),
             [image("Ui/Art/Well", sliced=True, raycast=False)], [
                 label("Text", "LOCKED", rect(size=(340, 60)), 36, 4, col=colour(MUTED)),
             ], active=False),
        # The card's width and two lines between the medal and the button: "Require level 14 & Complete
        # Rustwater Docks!" fits.
        label("Message", "", rect((0.5, 0), (0, 122), (382, 58)), 23, 4, col=colour("#ff8a8a"), wrap=True,
              body=True),
        # On the frame's corner, clear of the name.
        picture("CanUpgrade", ART + "can_upgrade", rect((1, 1), (6, 6), (56, 56)), aspect=True),
    ])


def stage_reward_row():
    """One milestone: the map-stage badge, its reward tiles, the claim button or the claimed tick, a progress rail."""
    tile = Node("Tile", rect(size=(120, 120)), template="Templates/Home/RewardTile")
    return Node("StageRewardRow", rect(size=(1000, 160)), [
        image("Ui/Art/Well", sliced=True, raycast=True),
        {"type": "StageRewardView", "m_ImgBg": ".:Image", "m_SptBgAvailable": "@Ui/Art/Panel",
         "m_SptBgUnavailable": "@Ui/Art/Well", "m_ImgStage": "Badge:Image", "m_SptStageAvailable": "@Ui/Art/CardGreen",
         "m_SptStageUnavilable": "@Ui/Art/CardOrange", "m_TxtStage": "Badge/Stage:Text", "m_RewardViews": ["Tiles/Tile"],
         "m_BtnClaim": "Claim:Button", "m_ImgStatus": "Claimed", "m_FullBar": "Rail/Full", "m_EmptyBar": "Rail/Empty"},
    ], [
        Node("Rail", rect((0, 0.5), (22, 0), (14, 170), pivot=(0, 0.5)), [], [
            Node("Empty", fill(), [image("Ui/Art/Track", sliced=True)]),
            Node("Full", fill(), [image("Ui/Art/FillGreen", sliced=True)]),
        ]),
        # Rail, badge, tiles and the claim button side by side, each clear of the next; four tiles fit.
        Node("Badge", rect((0, 0.5), (50, 0), (150, 110)), [image("Ui/Art/CardOrange", sliced=True)], [
            label("Stage", "1-1", rect(size=(140, 70)), 44, 4),
        ]),
        Node("Tiles", rect((0, 0.5), (218, 0), (530, 130), pivot=(0, 0.5)),
             [{"type": "RowLayout", "spacing": 14, "childAlignment": 3}], [tile]),
        keyed(button("Claim", "Green", rect((1, 0.5), (-30, 0), (220, 96), pivot=(1, 0.5)), "CLAIM", 40), "CLAIM",
              caption="Claim/Label:Text"),
        picture("Claimed", "Ui/Art/Check", rect((1, 0.5), (-140, 0), (86, 86))),
    ])


TEMPLATES = {
    "Home/RewardTile": reward_tile,
    "Home/TalentCard": talent_card,
    "Home/StageRewardRow": stage_reward_row,
}


def price_button(name, colour_name, transform, value_name="Cost", icon="gem", size=40):
    """A buy button: the currency icon and the price side by side, centred together; a store price, which has no
    icon, stands alone in the middle."""
    price = label(value_name, "0", rect(size=(140, 60)), size, 4)
    price.components.append({"type": "SizeFitter", "horizontalFit": 1, "verticalFit": 0})
    return button(name, colour_name, transform, "", size, children=[
        Node("Price", rect(pos=(0, 5), size=(220, 60)), [{"type": "RowLayout", "spacing": 10, "childAlignment": 4}], [
            picture("Currency", ART + icon, rect(size=(56, 56))),
            price,
        ])])


def offer_buttons(width, y, height=92, countdown_above=True):
    """The four ways to take an offer, one shown at a time, and the countdown that stands for them: above the
    buttons on a chest card, which may show both, or in their place on a small offer card."""
    countdown_y, countdown_height = (y + height + 4, 44) if countdown_above else (y, height)
    return [
        price_button("Buy", "Green", rect((0.5, 0), (0, y), (width, height), pivot=(0.5, 0))),
        button("Key", "Orange", rect((0.5, 0), (0, y), (width, height), pivot=(0.5, 0)), "x1", 40),
        button("Ads", "Purple", rect((0.5, 0), (0, y), (width, height), pivot=(0.5, 0)), "FREE", 40),
        label("Countdown", "", rect((0.5, 0), (0, countdown_y), (width + 20, countdown_height), pivot=(0.5, 0)), 28,
              4, col=colour(MUTED)),
    ]


def offer_refs(prefix=""):
    p = prefix
    return {"m_BtnBuy": p + "Buy:Button", "m_TxtCost": p + "Buy/Price/Cost:Text",
            "m_ImgCurrency": p + "Buy/Price/Currency:Image", "m_BtnOpenByKey": p + "Key:Button",
            "m_BtnOpenByAds": p + "Ads:Button", "m_TxtSessionCoutdown": p + "Countdown:Text"}


def offer_card():
    """An offer of the gem or gold list (ShopItemView); two rows of them fit the shop's well."""
    comp = {"type": "ShopItemView", "m_ImgIcon": "Icon:Image", "m_TxtName": "Name:Text", "m_TxtValue": "Value:Text"}
    comp.update(offer_refs())
    return Node("OfferCard", rect(size=(300, 300)), [image("Ui/Art/Panel", sliced=True, raycast=True), comp], [
        label("Name", "Offer", rect((0.5, 1), (0, -36), (270, 50)), 30, 4, col=colour(CREAM)),
        # The icon keeps clear of a name that fills the card's width.
        picture("Glow", "Ui/Art/Glow", rect(pos=(0, 36), size=(140, 140))),
        picture("Icon", ART + "coin", rect(pos=(0, 36), size=(86, 86))),
        label("Value", "x0", rect(pos=(0, -32), size=(260, 50)), 40, 4, col=colour(GOLD)),
    ] + offer_buttons(250, 12, 80, countdown_above=False))


TEMPLATES["Home/OfferCard"] = offer_card


def gear_card(kind):
    """An item card (EquipmentSlot, or EquipmentEquippedSlot around the hero): rarity frame with its pips, glow,
    picture, level tag, equipped tick, new badge (red '!', top right), can-upgrade mark (green arrow, bottom left);
    a slot card also shows its slot's silhouette while empty (the scene sets the picture)."""
    refs = {"type": kind, "m_ImgRarity": ".:Image", "m_ImgIcon": "Icon:Image", "m_IwtDetail": "Level:ImageWithText",
            "m_BtnSelect": ".:Button", "m_EquippedMark": "Equipped", "m_Buzzed": "New", "m_IconCanUpgrade": "Up"}
    children = [picture("Glow", "Ui/Art/Glow", rect(pos=(0, 2), size=(120, 120)))]
    if kind == "EquipmentEquippedSlot":
        refs["m_EmptyMark"] = "Empty"
        empty = picture("Empty", ART + "slot_weapon", rect(pos=(0, -2), size=(96, 96)))
        empty.active = False
        children.append(empty)
    return Node("GearCard", rect(size=(150, 150)), [
        image(ART + "rarity_1", raycast=True), {"type": "Button", "targetGraphic": ".:Image"}, refs,
    ], children + [
        picture("Icon", "Art/Battle/Guns/gun18", rect(pos=(0, 2), size=(100, 100))),
        # A tag in the rarity's colours, bottom right, clear of the can-upgrade mark at "Lv.20".
        Node("Level", rect((1, 0), (-8, 8), (84, 36), pivot=(1, 0)),
             [image("Ui/Art/Tag", sliced=True), {"type": "ImageWithText"}],
             [Node("Text", fill(), [dict(text("Lv.1", 26, 4, outline=False), shadow=False)])]),
        # Astride the top corners, outside the pips of the highest rarity.
        picture("Equipped", "Ui/Art/Check", rect((0, 1), (8, -8), (40, 40))),
        picture("New", ART + "alert", rect((1, 1), (-6, -6), (44, 44))),
        picture("Up", ART + "can_upgrade", rect((0, 0), (18, 20), (38, 38))),
    ])


TEMPLATES["Home/GearCard"] = lambda: gear_card("EquipmentSlot")


def layer(name, sprite):
    """One fill of a stat bar: grows from the left edge, its width set by the bar."""
    return Node(name, rect((0, 0), (0, 0), (0, 0), pivot=(0, 0.5), anchor_max=(0, 1)), [image(sprite, sliced=True)])


def stat_bar(name, width, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    """A three-layer bar (UpgradeProgressBar): the ceiling at the last level, the next level, the current value,
    and the value written over them. Placed as a direct child of a template's root, whose paths it uses."""
    p = name + "/"
    return Node(name, rect(anchor, pos, (width, 32), pivot=pivot), [
        image("Ui/Art/Track", sliced=True),
        {"type": "UpgradeProgressBar", "imgBackground": name + ":Image", "imgProgressValueCeil": p + "Ceil:Image",
         "imgProgressValueNext": p + "Next:Image", "imgProgressValueCur": p + "Cur:Image",
         "txtValue": p + "Value:Text", "fillByBarWidth": True},
    ], [
        layer("Ceil", "Ui/Art/FillGrey"),
        layer("Next", "Ui/Art/FillGreen"),
        layer("Cur", "Ui/Art/FillOrange"),
        label("Value", "0", rect(pos=(0, 2), size=(width - 16, 32)), 26, 4),
    ])


def stat_row():
    """A named stat bar of the item detail panel (EquipmentStatView)."""
    return Node("StatRow", rect(size=(560, 46)), [
        {"type": "EquipmentStatView", "m_TxtName": "Name:Text", "m_StatProgressBar": "Bar:UpgradeProgressBar"},
    ], [
        label("Name", "Damage", rect((0, 0.5), (0, 0), (200, 44), pivot=(0, 0.5)), 28, 3, col=colour(CREAM), body=True),
        stat_bar("Bar", 350, (0, 0), (1, 0.5), (1, 0.5)),
    ])


def compare_row():
    """One stat of two weapons (EquipmentComparedStatView): the first weapon's bar, the name, the second's."""
    return Node("CompareRow", rect(size=(1000, 44)), [
        {"type": "EquipmentComparedStatView", "m_TxtName": "Name:Text", "m_StatProgressBar1": "Bar1:UpgradeProgressBar",
         "m_StatProgressBar2": "Bar2:UpgradeProgressBar"},
    ], [
        stat_bar("Bar1", 360, (0, 0), (0, 0.5), (0, 0.5)),
        label("Name", "Damage", rect(size=(240, 44)), 28, 4, col=colour(CREAM), body=True),
        stat_bar("Bar2", 360, (0, 0), (1, 0.5), (1, 0.5)),
    ])


def perk_icon():
    """A weapon perk's group icon on a round plate (PerkView); pressed, it names the perk."""
    return Node("PerkIcon", rect(size=(84, 84)), [
        image("Ui/Art/CardPurple", sliced=True, raycast=True), {"type": "Button", "targetGraphic": ".:Image"},
        {"type": "PerkView", "m_BtnSelect": ".:Button", "m_ImgBackground": ".:Image", "m_ImgIcon": "Icon:Image"},
    ], [picture("Icon", ART + "perk_1", rect(size=(62, 62)))])


TEMPLATES["Home/StatRow"] = stat_row
TEMPLATES["Home/CompareRow"] = compare_row
TEMPLATES["Home/PerkIcon"] = perk_icon
TEMPLATES["Home/SlotCard"] = lambda: gear_card("EquipmentEquippedSlot")
