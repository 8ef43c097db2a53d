#include "PilotPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

using engine::Vec2;

namespace {

// How far ahead the bot looks, in frames, and how often it samples that time.
constexpr int kLookAhead = 24;
constexpr int kSampleEvery = 2;
// Distances, in steps of one frame, of the places it weighs in each direction.
constexpr float kReaches[] = {1.f, 3.f, 8.f};
constexpr int kDirections = 16;
// Clearance the bot wants around the plane beyond actual contact.
constexpr float kComfort = 36.f;
// Only things this close can matter within the look-ahead.
constexpr float kRelevant = 700.f;
// Where it likes to fly: this far above the bottom of its box, and this far below the enemy it
// shoots at.
constexpr float kHomeHeight = 140.f;
constexpr float kBelowEnemy = 380.f;
constexpr float kPickupReach = 320.f;
// Within this of the side or the bottom of its box the plane has less room to dodge, and a
// corner is a trap: being there costs this much per point of lost room, squared.
constexpr float kRoomWanted = 110.f;
constexpr float kCrampedCost = 0.08f;

float length(const Vec2& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vec2 clampTo(const engine::Rect& box, Vec2 p) {
    p.x = std::clamp(p.x, box.getMinX(), box.getMaxX());
    p.y = std::clamp(p.y, box.getMinY(), box.getMaxY());
    return p;
}

// The enemy the plane lines up under: of those on the screen above it, the one with the most
// health left, the lowest on a tie.
const PilotView::Thing* targetEnemy(const PilotView& view) {
    const PilotView::Thing* best = nullptr;
    for (const PilotView::Thing& e : view.enemies) {
        if (e.at.y < view.plane.y + 60 || e.at.y > view.bounds.getMaxY() + 40) continue;
        if (e.at.x < view.bounds.getMinX() - 20 || e.at.x > view.bounds.getMaxX() + 20) continue;
        if (!best || e.health > best->health || (e.health == best->health && e.at.y < best->at.y)) best = &e;
    }
    return best;
}

const PilotView::Thing* nearestPickup(const PilotView& view) {
    const PilotView::Thing* best = nullptr;
    float bestDistance = kPickupReach;
    for (const PilotView::Thing& p : view.pickups) {
        const float d = length(p.at - view.plane);
        if (d < bestDistance) {
            best = &p;
            bestDistance = d;
        }
    }
    return best;
}

float cramped(const engine::Rect& box, const Vec2& p) {
    const float side = std::min(p.x - box.getMinX(), box.getMaxX() - p.x);
    const float bottom = p.y - box.getMinY();
    const float lostSide = std::max(0.f, kRoomWanted - side);
    const float lostBottom = std::max(0.f, kRoomWanted * 0.5f - bottom);
    return kCrampedCost * (lostSide * lostSide + lostBottom * lostBottom);
}

struct Score {
    float cost = 0;
    int framesToContact = PilotDecision::kNoContact;
};

// The unit steps of the directions it weighs: the same every frame.
const std::array<Vec2, kDirections>& directions() {
    static const std::array<Vec2, kDirections> table = [] {
        std::array<Vec2, kDirections> steps;
        for (int d = 0; d < kDirections; ++d) {
            const float angle = static_cast<float>(d) * 6.2831853f / kDirections;
            steps[d] = Vec2(std::cos(angle), std::sin(angle));
        }
        return steps;
    }();
    return table;
}

constexpr int kSamples = kLookAhead / kSampleEvery + 1;

// Where each near threat will be at each sampled frame, worked out once for all the places weighed.
struct Forecast {
    std::vector<const PilotView::Thing*> near;
    // Sample by sample, the threats in the order of `near`.
    std::vector<Vec2> at;

    explicit Forecast(const PilotView& view) {
        for (const PilotView::Thing& threat : view.threats)
            if (length(threat.at - view.plane) < kRelevant) near.push_back(&threat);
        at.reserve(near.size() * kSamples);
        for (int t = 0; t <= kLookAhead; t += kSampleEvery)
            for (const PilotView::Thing* threat : near)
                at.push_back(threat->at + threat->velocity * static_cast<float>(t));
    }
};

// Flying from the plane towards `destination` at `speed`: the danger of the threats on the way.
Score danger(const PilotView& view, const Forecast& forecast, const Vec2& destination, float speed) {
    Score score;
    const Vec2 way = destination - view.plane;
    const float distance = length(way);
    const Vec2 heading = distance > 0 ? way * (1.f / distance) : Vec2();
    const Vec2* at = forecast.at.data();
    for (int t = 0; t <= kLookAhead; t += kSampleEvery) {
        const Vec2 plane = view.plane + heading * std::min(distance, speed * static_cast<float>(t + 1));
        // Near things weigh more than far-off guesses.
        const float weight = 1.f - static_cast<float>(t) / (kLookAhead + 8);
        for (const PilotView::Thing* threat : forecast.near) {
            const float gap = length(*at++ - plane) - threat->radius - view.planeRadius;
            if (gap < 0 && t < score.framesToContact) score.framesToContact = t;
            if (gap < kComfort) {
                const float inside = kComfort - gap;
                score.cost += weight * inside * inside * (gap < 0 ? 40.f : 1.f);
            }
        }
    }
    return score;
}

}  // namespace

PilotDecision planPilotMove(const PilotView& view, float maxStep) {
    const Forecast forecast(view);

    // The place it would fly to if nothing threatened it.
    Vec2 wish(view.plane.x, view.bounds.getMinY() + kHomeHeight);
    if (const PilotView::Thing* enemy = targetEnemy(view)) {
        wish.x = enemy->at.x;
        wish.y = std::min(wish.y, enemy->at.y - kBelowEnemy);
    }
    if (const PilotView::Thing* pickup = nearestPickup(view)) wish = pickup->at;
    wish = clampTo(view.bounds, wish);

    // Staying, every reach in every direction, and the wish.
    std::array<Vec2, 2 + std::size(kReaches) * kDirections> places;
    auto next = places.begin();
    *next++ = view.plane;
    for (float reach : kReaches)
        for (const Vec2& direction : directions())
            *next++ = clampTo(view.bounds, view.plane + direction * (reach * maxStep));
    *next = wish;

    PilotDecision best;
    float bestCost = 0;
    bool first = true;
    for (const Vec2& place : places) {
        const Score score = danger(view, forecast, place, maxStep);
        const float cost = score.cost + 0.02f * length(place - wish) + cramped(view.bounds, place);
        if (first || cost < bestCost) {
            first = false;
            bestCost = cost;
            best.target = place;
            best.framesToContact = score.framesToContact;
        }
    }
    return best;
}
