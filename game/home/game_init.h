// The start-up of the home scene. GameInit sets the frame rate, loads the player's data, starts the social service
// and registers the store's products, once an instance; SceneHome runs it and then sends a new player straight into
// the first battle or sets up the world map and the main menu. Scene components owned by their objects.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/sdk/store_sdk.h"

namespace harrow {

class MainMenuPanel;
class WorldMapView;

class GameInit : public Component {
public:
    FIELDS(m_SystemPanel)

    static GameInit* Instance() { return m_Instance.TryGet(); }
    // Every row with a store id of the shop table, then of the chest table, in table order, under the name and
    // price that its card shows.
    static std::vector<ProductListing> StoreProducts();

    void Init();
    bool Initialized() const { return m_Initialized; }

    Ref<SceneObject> m_SystemPanel;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline Ref<GameInit> m_Instance;
    bool m_Initialized = false;
};

class SceneHome : public Component {
public:
    FIELDS(m_MainMenu, m_WorldMap)

    static constexpr int FIRST_WORLD = 1;

    Ref<MainMenuPanel> m_MainMenu;
    Ref<WorldMapView> m_WorldMap;

protected:
    void Start() override;

private:
    Routine StartFirstBattle();
};

}  // namespace harrow
