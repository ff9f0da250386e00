// voltina simulate: plays a level headless with a fixed frame time and prints the outcome as JSON.
#include <cstdio>

#include "app/Commands.h"
#include "engine/core/Log.h"
#include "scenes/Simulation.h"
#include "scenes/TapDriver.h"

namespace app {

// Collects the options into one SimulationOptions, keeps the first error met and runs only if
// there is none. Bad options and a failed run both return 2 with the message on stderr, so the
// JSON line is the only thing this function itself prints to stdout.
int RunSimulate(Args& args) {
    if (args.positional.empty()) {
        std::fprintf(stderr, "voltina simulate: which level? e.g. voltina simulate 3_1 --taps 4,4,1\n");
        return 2;
    }
    game::SimulationOptions o;
    o.teaching = false;  // the taps given are the level's, not a player's way through the pages
    o.level = args.positional[0];
    std::string err = game::ParseTapList(args.Get("taps"), o.taps);
    o.tapGap = static_cast<float>(args.GetNumber("tap-gap", 0.5));
    o.after = static_cast<float>(args.GetNumber("after", 2.0));
    o.seed = static_cast<uint64_t>(args.GetInt("seed", 1));
    // The default of -1 lies outside the accepted range and stands for an option that was not
    // given; location works the same way.
    o.objective = static_cast<int>(args.GetInt("objective", -1));
    o.location = static_cast<int>(args.GetInt("location", -1));
    std::string onLoss = args.Get("on-loss", "leave");
    o.hints = args.Has("hints");
    // A bad tap list is reported ahead of an error from reading the options.
    if (err.empty() && !args.error.empty()) err = args.error;
    if (err.empty()) err = CheckTapsOnLevel(o.level, o.taps);
    if (err.empty() && o.hints && !o.taps.empty()) err = "--hints plays the level's own solution; leave out --taps";
    if (err.empty() && (o.tapGap < 0 || o.tapGap > 60)) err = "--tap-gap wants seconds between 0 and 60";
    if (err.empty() && (o.after < 0 || o.after > 3600)) err = "--after wants seconds between 0 and 3600";
    // The range applies only when the option is present, so the default -1 passes but a typed -1
    // is refused.
    if (err.empty() && args.Has("objective") && (o.objective < 0 || o.objective > 3)) err = "--objective wants 0 to 3";
    if (err.empty() && args.Has("location") && (o.location < 1 || o.location > 7)) err = "--location wants 1 to 7";
    // An unknown word becomes the error only if nothing earlier failed.
    if (onLoss == "leave") o.onLoss = game::OnLoss::Leave;
    else if (onLoss == "decline") o.onLoss = game::OnLoss::Decline;
    else if (onLoss == "continue") o.onLoss = game::OnLoss::Continue;
    else if (err.empty()) err = "--on-loss wants leave, decline or continue";
    if (!err.empty()) {
        std::fprintf(stderr, "voltina simulate: %s\n", err.c_str());
        return 2;
    }
    eng::SetLogThreshold(eng::LogLevel::Warning);
    game::SimulationResult r = game::RunSimulation(o);
    if (!r.error.empty()) {
        std::fprintf(stderr, "%s\n", r.error.c_str());
        return 2;
    }
    std::printf("%s\n", r.Json().c_str());
    return 0;
}

}  // namespace app
