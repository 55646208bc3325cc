/*
 * Checks that a TweenSequence plays its parts at their places on one timeline, and what happens
 * when it is killed, completed early or looped. Timeline builds the common sequence and notes each
 * completion in order; the tests then pass time in exact 0.125 s frames and compare order and
 * values.
 */
#include <gtest/gtest.h>

#include "tests/engine/animation/tween_fixture.h"

namespace harrow {
namespace {

using Strings = std::vector<std::string>;

// a 0..1, b 1..1.5 with c joined at 1..1.25, a call at 1.5, d inserted at 0.25..0.5, then an interval to 2.
struct Timeline {
    TweenedValue a, b, c, d;
    Strings order;
    TweenSequence* sequence = nullptr;

    void Build() {
        auto note = [this](const char* what) { return [this, what] { order.push_back(what); }; };
        TweenSequence& s = Tweens::Sequence();
        sequence = &s;
        // Join starts c together with b. The call still waits for b's end at 1.5, not c's at 1.25,
        // and the inserted d does not move the point where the interval is appended.
        s.Append(a.To(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(note("a")))
            .Append(b.To(1.0f, 0.5f).OnComplete(note("b")))
            .Join(c.To(1.0f, 0.25f).OnComplete(note("c")))
            .AppendCallback(note("call"))
            .Insert(0.25f, d.To(1.0f, 0.25f).OnComplete(note("d")))
            .AppendInterval(0.5f)
            .SetId(9)
            .OnComplete(note("sequence"));
    }
};

TEST_F(TweenTest, SequencePartsCompleteInTimelineOrder) {
    for (bool oneFrame : {false, true}) {
        Timeline t;
        t.Build();
        EXPECT_FLOAT_EQ(t.sequence->Duration(), 2.0f);
        EXPECT_EQ(Tweens::Count(), 1) << "the parts belong to the sequence";
        if (oneFrame) {
            t.sequence->SetUnscaled();  // real time is not capped: the whole timeline passes in one frame
            Frames(1, 3.0f);
        } else {
            Seconds(0.75f);
            EXPECT_FLOAT_EQ(t.a.v, 0.75f);
            EXPECT_EQ(t.order, Strings{"d"});
            Seconds(2.0f);
        }
        EXPECT_EQ(t.order, (Strings{"d", "a", "c", "b", "call", "sequence"})) << oneFrame;
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

TEST_F(TweenTest, KilledSequenceStopsItsPartsAndCompletesNone) {
    Timeline t;
    t.Build();
    // Four frames reach exactly 0.5 s: d has just completed and a is halfway, where the kill must
    // leave it.
    Seconds(0.5f);
    Tweens::Kill(int64_t{9});
    Seconds(3.0f);
    EXPECT_EQ(t.order, Strings{"d"});
    EXPECT_FLOAT_EQ(t.a.v, 0.5f);
}

TEST_F(TweenTest, CompletedSequenceRunsEveryPartToItsEnd) {
    Timeline t;
    t.Build();
    Seconds(0.125f);
    // Parts not yet started still run to their end values, and completions come in the same order
    // as in normal play.
    Tweens::Complete(9);
    EXPECT_EQ(t.order, (Strings{"d", "a", "c", "b", "call", "sequence"}));
    EXPECT_EQ(t.b.v, 1.0f);
}

TEST_F(TweenTest, LoopingSequencePlaysItsPartsAgain) {
    struct Case {
        TweenLoop type;
        float at;
        float expected;
    } cases[] = {
        {TweenLoop::Restart, 1.5f, 0.5f}, {TweenLoop::Yoyo, 1.5f, 0.5f},    {TweenLoop::Yoyo, 1.75f, 0.25f},
        {TweenLoop::Yoyo, 1.25f, 0.75f},  {TweenLoop::Restart, 3.0f, 1.0f}, {TweenLoop::Yoyo, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        TweenedValue x;
        int calls = 0;
        TweenSequence& s = Tweens::Sequence();
        s.Append(x.To(1.0f, 1.0f).SetEase(Ease::Linear)).AppendCallback([&] { calls++; }).SetLoops(2, c.type);
        Seconds(c.at);
        EXPECT_FLOAT_EQ(x.v, c.expected) << static_cast<int>(c.type) << " at " << c.at;
        // The call sits at the end of the 1 s pass. Restart reaches it once a pass, so twice by 3
        // s; the backward pass of Yoyo does not call it again.
        int expectedCalls = c.type == TweenLoop::Restart ? (c.at >= 2.0f ? 2 : 1) : 1;
        EXPECT_EQ(calls, expectedCalls) << static_cast<int>(c.type) << " at " << c.at;
        // x and calls end with this round, so no tween that refers to them may remain for the
        // next.
        Tweens::Clear();
    }
}

}  // namespace
}  // namespace harrow
