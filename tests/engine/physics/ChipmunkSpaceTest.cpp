// A space made by the engine behaves as one Chipmunk makes fresh.
#include <gtest/gtest.h>

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/ChipmunkSpace.h"

namespace engine::test {
namespace {

// Balls thrown about a closed box, bouncing off the walls and off each other, so that pairs
// touch, let go and touch again; every begin and separation is written down, step by step.
class BouncingBalls {
public:
    explicit BouncingBalls(cpSpace* space) : space_(space) {
        cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
        handler->userData = this;
        handler->beginFunc = [](cpArbiter* arbiter, cpSpace*, void* balls) -> cpBool {
            static_cast<BouncingBalls*>(balls)->events_.push_back(pair(arbiter, "+"));
            return cpTrue;
        };
        handler->separateFunc = [](cpArbiter* arbiter, cpSpace*, void* balls) {
            static_cast<BouncingBalls*>(balls)->separations_.push_back(pair(arbiter, "-"));
        };
        cpSpaceSetGravity(space, cpv(0, -500));
        const cpVect corners[4] = {cpv(0, 0), cpv(200, 0), cpv(200, 300), cpv(0, 300)};
        for (int i = 0; i < 4; ++i) {
            cpShape* wall = cpSpaceAddShape(
                space, cpSegmentShapeNew(cpSpaceGetStaticBody(space), corners[i], corners[(i + 1) % 4], 2));
            cpShapeSetElasticity(wall, 0.9);
            cpShapeSetUserData(wall, reinterpret_cast<void*>(static_cast<std::intptr_t>(100 + i)));
            shapes_.push_back(wall);
        }
        for (int i = 0; i < 40; ++i) {
            cpBody* body = cpSpaceAddBody(space, cpBodyNew(1, cpMomentForCircle(1, 0, 6, cpvzero)));
            // Some start overlapping, so that the very first step has contacts.
            cpBodySetPosition(body, cpv(20 + (i * 37) % 160, 20 + (i * 53) % 260));
            cpBodySetVelocity(body, cpv((i * 71) % 300 - 150, (i * 29) % 300 - 150));
            cpShape* ball = cpSpaceAddShape(space, cpCircleShapeNew(body, 6, cpvzero));
            cpShapeSetElasticity(ball, 0.8);
            cpShapeSetFriction(ball, 0.3);
            cpShapeSetUserData(ball, reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
            shapes_.push_back(ball);
            bodies_.push_back(body);
        }
    }
    ~BouncingBalls() {
        for (cpShape* shape : shapes_) {
            cpSpaceRemoveShape(space_, shape);
            cpShapeFree(shape);
        }
        for (cpBody* body : bodies_) {
            cpSpaceRemoveBody(space_, body);
            cpBodyFree(body);
        }
    }
    BouncingBalls(const BouncingBalls&) = delete;
    BouncingBalls& operator=(const BouncingBalls&) = delete;

    // Chipmunk lets go of the pairs of one step in an order that follows their places in memory
    // (two fresh spaces side by side differ in it), so a step's separations are kept in order
    // of the pairs; begins come in the order found.
    void step(double dt) {
        cpSpaceStep(space_, dt);
        std::sort(separations_.begin(), separations_.end());
        events_.insert(events_.end(), separations_.begin(), separations_.end());
        separations_.clear();
        events_.push_back("|");
    }
    // Positions, velocities and angles, as bytes.
    std::string poses() const {
        std::string bytes;
        for (cpBody* body : bodies_) {
            const cpVect p = cpBodyGetPosition(body), v = cpBodyGetVelocity(body);
            const cpFloat a = cpBodyGetAngle(body);
            bytes.append(reinterpret_cast<const char*>(&p), sizeof p);
            bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
            bytes.append(reinterpret_cast<const char*>(&a), sizeof a);
        }
        return bytes;
    }
    const std::vector<std::string>& events() const { return events_; }

private:
    static std::string pair(cpArbiter* arbiter, const char* what) {
        CP_ARBITER_GET_SHAPES(arbiter, a, b);
        return what + std::to_string(reinterpret_cast<std::intptr_t>(cpShapeGetUserData(a))) + "/" +
               std::to_string(reinterpret_cast<std::intptr_t>(cpShapeGetUserData(b)));
    }

    cpSpace* space_;
    std::vector<cpShape*> shapes_;
    std::vector<cpBody*> bodies_;
    std::vector<std::string> events_;
    std::vector<std::string> separations_;
};

// Its contact buffers are allocated before it is used, and that changes no result: the same
// poses bit for bit and the same contacts in the same order, over steps of uneven length.
TEST(ChipmunkSpaceTest, AReadySpaceStepsExactlyAsAFreshOne) {
    cpSpace* ready = newChipmunkSpace();
    cpSpace* fresh = cpSpaceNew();
    cpSpaceSetIterations(fresh, cpSpaceGetIterations(ready));
    EXPECT_EQ(cpSpaceGetCurrentTimeStep(ready), cpSpaceGetCurrentTimeStep(fresh));
    {
        BouncingBalls readyBalls(ready), freshBalls(fresh);
        for (int step = 0; step < 600; ++step) {
            const double dt = step % 7 == 3 ? 1.0 / 30.0 : 1.0 / 60.0;
            readyBalls.step(dt);
            freshBalls.step(dt);
            ASSERT_TRUE(readyBalls.poses() == freshBalls.poses()) << "step " << step;
        }
        EXPECT_EQ(readyBalls.events(), freshBalls.events());
        // The balls did meet, part and meet again.
        EXPECT_GT(readyBalls.events().size(), 200u);
    }
    cpSpaceFree(ready);
    cpSpaceFree(fresh);
}

}  // namespace
}  // namespace engine::test
