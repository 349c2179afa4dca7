#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

using testing::ElementsAre;
using enum Phase;
using Story = std::vector<std::pair<char, Phase>>;

Story story;

template <char Name, Phase... Taken>
class Witness : public System {
public:
    PhaseSet Phases() const override { return {Taken...}; }
    void Run(Phase phase) override
    {
        story.emplace_back(Name, phase);
        if (Name == 'a' && phase == Updates)
            Runtime::Get<Witness<'c', Updates>>();
    }
};

using RuntimeTest = EngineTest;

// Each system is called only in the phases it names, oldest first; one made in a phase takes part in it at once.
TEST_F(RuntimeTest, AFrameCallsEachSystemInItsOwnPhasesOnly)
{
    story.clear();
    Runtime::Get<Witness<'a', Updates, Commit>>();
    Runtime::Get<Witness<'b', Input, Updates, Draw>>();
    runtime->RunFrame(FrameSeconds);
    EXPECT_THAT(std::exchange(story, {}),
                ElementsAre(std::pair('b', Input), std::pair('a', Updates), std::pair('b', Updates),
                            std::pair('c', Updates), std::pair('a', Commit)));
    runtime->RunFrame(FrameSeconds, true);
    EXPECT_THAT(std::exchange(story, {}),
                ElementsAre(std::pair('b', Input), std::pair('a', Updates), std::pair('b', Updates),
                            std::pair('c', Updates), std::pair('b', Draw), std::pair('a', Commit)));
}

} // namespace
} // namespace Reelmoor
