// The 2D simulation's world and the bodies in it: each RigidBody owns a slot that holds its simulation body,
// the world steps after the fixed steps, and contacts noted during a step are raised after it.
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/time/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/body_contacts.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation_body.h"
#include "engine/physics/tilemap_collider.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tilemap.h"
#include "engine/scene/transform.h"

namespace harrow {
namespace {

// Box2D needs shapes with an area; smaller ones are grown to this half extent.
constexpr float kSmallestHalf = 0.005f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct Slot {
    b2Body* body = nullptr;
    Ref<RigidBody> owner;
    Ref<Collider> collider;
    Vector2 lastPosition;
    float lastAngle = 0.0f;
};

struct World;

// Box2D calls this inside its step: it only takes notes; the events are raised once the step is over.
class Listener final : public b2ContactListener {
public:
    explicit Listener(World& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override { Note(contact, true); }
    void EndContact(b2Contact* contact) override { Note(contact, false); }

private:
    void Note(b2Contact* contact, bool begin);
    World& world_;
};

struct World {
    b2World world{b2Vec2(0.0f, -9.81f)};
    Listener listener{*this};
    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    std::vector<ContactNote> notes;
    // Enabled since the last step and still without a body.
    std::vector<Ref<RigidBody>> waiting;
    int hook = 0;

    World() { world.SetContactListener(&listener); }
    ~World();
    Slot& At(uintptr_t index) { return slots[static_cast<size_t>(index)]; }
};

World& TheWorld() {
    static World world;
    return world;
}

void Listener::Note(b2Contact* contact, bool begin) {
    const Slot& a = world_.At(contact->GetFixtureA()->GetUserData().pointer);
    const Slot& b = world_.At(contact->GetFixtureB()->GetUserData().pointer);
    ContactNote n{a.owner, b.owner, a.collider, b.collider, {}, {}, begin, false};
    n.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (begin && !n.trigger) {
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        int count = contact->GetManifold()->pointCount;
        b2Vec2 p = count > 1 ? 0.5f * (m.points[0] + m.points[1]) : m.points[0];
        n.point = {p.x, p.y};
        n.normalAToB = {m.normal.x, m.normal.y};
    }
    world_.notes.push_back(std::move(n));
}

b2BodyType ToBox2d(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// One fixture from the object's collider, or a unit box when it has none; area in world units squared.
struct Shape {
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* shape = &box;
    float area = 1.0f;
    Collider* collider = nullptr;
};

void MakeShape(SceneObject& object, Shape& out) {
    Vector3 scale = object.GetTransform().LossyScale();
    float sx = std::fabs(scale.x);
    float sy = std::fabs(scale.y);
    float mirror = scale.x < 0.0f ? -1.0f : 1.0f;
    if (auto* box = object.GetComponent<BoxCollider>()) {
        float hx = std::max(std::fabs(box->Size().x) * sx * 0.5f, kSmallestHalf);
        float hy = std::max(std::fabs(box->Size().y) * sy * 0.5f, kSmallestHalf);
        out.box.SetAsBox(hx, hy, b2Vec2(box->Offset().x * sx * mirror, box->Offset().y * sy), 0.0f);
        out.area = 4.0f * hx * hy;
        out.collider = box;
    } else if (auto* circle = object.GetComponent<CircleCollider>()) {
        out.circle.m_radius = std::max(circle->Radius() * std::max(sx, sy), kSmallestHalf);
        out.circle.m_p.Set(circle->Offset().x * sx * mirror, circle->Offset().y * sy);
        out.shape = &out.circle;
        out.area = Mathf::Pi * out.circle.m_radius * out.circle.m_radius;
        out.collider = circle;
    } else {
        out.box.SetAsBox(0.5f, 0.5f);
    }
}

void RememberPose(Slot& s) {
    Transform& t = s.owner->GetTransform();
    Vector3 p = t.Position();
    s.lastPosition = {p.x, p.y};
    s.lastAngle = t.EulerAngles().z;
}

// Code that moved the object (a teleport, a kinematic wall that slides) moves the body too.
void PushMovedPose(Slot& s) {
    Transform& t = s.owner->GetTransform();
    Vector3 p = t.Position();
    float angle = t.EulerAngles().z;
    if (Vector2{p.x, p.y} == s.lastPosition && angle == s.lastAngle) return;
    s.body->SetTransform({p.x, p.y}, angle * Mathf::Deg2Rad);
    s.body->SetAwake(true);  // a body asleep on the ground would otherwise hang where it was put
    RememberPose(s);
}

void PullPose(Slot& s) {
    Transform& t = s.owner->GetTransform();
    b2Vec2 p = s.body->GetPosition();
    t.SetPosition({p.x, p.y, t.Position().z});
    t.SetRotation(Quaternion::Euler(0.0f, 0.0f, s.body->GetAngle() * Mathf::Rad2Deg));
    RememberPose(s);
}

void MakeWaitingBodies(World& w);

void Step() {
    World& w = TheWorld();
    MakeWaitingBodies(w);
    Vector2 g = Physics::Gravity();
    w.world.SetGravity({g.x, g.y});
    for (Slot& s : w.slots) {
        if (s.body && s.owner) PushMovedPose(s);
    }
    w.world.Step(Time::FixedDeltaTime(), kVelocityIterations, kPositionIterations);
    for (Slot& s : w.slots) {
        if (s.body && s.owner && s.body->GetType() != b2_staticBody) PullPose(s);
    }
    // Handlers may make or remove bodies, which adds notes: raise a batch taken out first.
    std::vector<ContactNote> notes;
    notes.swap(w.notes);
    RaiseContacts(notes);
}

}  // namespace

struct BodyAccess {
    static b2Body* Of(RigidBody& r) {
        int slot = r.EnsureBody();
        return slot < 0 ? nullptr : TheWorld().slots[static_cast<size_t>(slot)].body;
    }
    static void Make(RigidBody& r) { r.EnsureBody(); }
    static void Forget(RigidBody& r) { r.body_ = -1; }

    static b2BodyDef BodyDef(const RigidBody& r) {
        const Transform& t = r.GetTransform();
        b2BodyDef def;
        def.type = ToBox2d(r.bodyType);
        def.position = {t.Position().x, t.Position().y};
        def.angle = t.EulerAngles().z * Mathf::Deg2Rad;
        def.gravityScale = r.gravityScale;
        def.linearDamping = r.linearDrag;
        def.angularDamping = r.angularDrag;
        return def;
    }

    static b2FixtureDef FixtureDef(const RigidBody& r, const Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = shape.shape;
        fixture.density = r.mass > 0.0f ? r.mass / shape.area : 1.0f;
        fixture.friction = r.friction;
        fixture.restitution = r.bounciness;
        fixture.isSensor = shape.collider && shape.collider->IsTrigger();
        if (!r.contacts) fixture.filter.maskBits = 0;  // debris meets nothing
        return fixture;
    }

    // The fixture's user data is the slot, which the contact listener reads back.
    static void AddFixture(const RigidBody& r, b2Body& body, const Shape& shape, int slot) {
        b2FixtureDef fixture = FixtureDef(r, shape);
        fixture.userData.pointer = static_cast<uintptr_t>(slot);
        body.CreateFixture(&fixture);
    }
};

namespace {

int TakeSlot(World& w) {
    if (w.freeSlots.empty()) {
        w.slots.emplace_back();
        return static_cast<int>(w.slots.size()) - 1;
    }
    int slot = w.freeSlots.back();
    w.freeSlots.pop_back();
    return slot;
}

void MakeWaitingBodies(World& w) {
    std::vector<Ref<RigidBody>> waiting;
    waiting.swap(w.waiting);
    for (const Ref<RigidBody>& r : waiting) {
        if (RigidBody* body = r.TryGet()) BodyAccess::Make(*body);
    }
}

// Bodies that outlive the world at process exit must not reach back into it.
World::~World() {
    for (Slot& s : slots) {
        if (RigidBody* r = s.owner.TryGet()) BodyAccess::Forget(*r);
    }
}

}  // namespace

RigidBody::~RigidBody() {
    OnDisable();
}

void RigidBody::OnEnable() {
    World& w = TheWorld();
    if (!w.hook) w.hook = Loop::AddHook(LoopPhase::AfterFixedStep, Step);
    w.waiting.push_back(this);
}

void RigidBody::OnDisable() {
    if (body_ < 0) return;
    World& w = TheWorld();
    Slot& s = w.slots[static_cast<size_t>(body_)];
    // Destroying reports the contacts that end, which read the slot: clear it afterwards.
    w.world.DestroyBody(s.body);
    s = Slot{};
    w.freeSlots.push_back(body_);
    body_ = -1;
}

int RigidBody::EnsureBody() {
    if (body_ >= 0 || !IsActiveAndEnabled()) return body_;
    World& w = TheWorld();
    int slot = TakeSlot(w);
    Shape shape;
    MakeShape(Owner(), shape);
    b2BodyDef def = BodyAccess::BodyDef(*this);
    Slot& s = w.slots[static_cast<size_t>(slot)];
    s.owner = this;
    s.collider = shape.collider;
    s.body = w.world.CreateBody(&def);
    body_ = slot;
    if (auto* tiles = Owner().GetComponent<TilemapCollider>()) {
        s.collider = tiles;
        BuildTileFixtures(*tiles);
        Tilemap* map = GetComponent<Tilemap>();
        if (map && !tilesHooked_) {
            tilesHooked_ = true;
            map->changed.Add(this, [this](Vector2Int) {
                auto* collider = GetComponent<TilemapCollider>();
                if (body_ >= 0 && collider) BuildTileFixtures(*collider);
            });
        }
    } else {
        BodyAccess::AddFixture(*this, *s.body, shape, slot);
    }
    RememberPose(s);
    return body_;
}

// One box a tile, in the body's own space; made again whole after any change of the tiles.
void RigidBody::BuildTileFixtures(TilemapCollider& tiles) {
    World& w = TheWorld();
    int slot = body_;
    b2Body* body = w.slots[static_cast<size_t>(slot)].body;
    while (b2Fixture* f = body->GetFixtureList()) body->DestroyFixture(f);
    Tilemap* map = GetComponent<Tilemap>();
    Grid* grid = map ? map->LayoutGrid() : nullptr;
    if (!grid) return;
    const Transform& self = GetTransform();
    for (const auto& cell : map->Cells()) {
        Vector3 centre = self.InverseTransformPoint(grid->GetCellCenterWorld(cell.first));
        Shape shape;
        shape.box.SetAsBox(std::max(grid->cellSize.x * 0.5f, kSmallestHalf),
                           std::max(grid->cellSize.y * 0.5f, kSmallestHalf), b2Vec2(centre.x, centre.y), 0.0f);
        shape.area = grid->cellSize.x * grid->cellSize.y * static_cast<float>(map->TileCount());
        shape.collider = &tiles;
        BodyAccess::AddFixture(*this, *body, shape, slot);
    }
}

b2Body* SimulationBody(RigidBody& body) {
    return BodyAccess::Of(body);
}

void RigidBody::SetGravityScale(float scale) {
    gravityScale = scale;
    if (body_ >= 0) TheWorld().slots[static_cast<size_t>(body_)].body->SetGravityScale(scale);
}

}  // namespace harrow
