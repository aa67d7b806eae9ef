/*
 * Ties an AutoplayRun to the host through three callbacks: print a report, quit the loop, feed the
 * finger.
 */
#include "game/autoplay/host_autoplay.h"

#include <array>

#include "game/autoplay/level_report.h"

namespace Game::Autoplay {

// _run is declared before _feed, so it is already set when the feed's lambda copies it.
HostAutoplay::HostAutoplay(Platform::Host& host, const Platform::AutoplayLaunch& launch)
    : _run(std::make_shared<AutoplayRun>(
          launch.levels,
          [print = launch.printLine](const LevelReport& report) {
              std::array<char, LevelReportLineCapacity> line{};
              if (print) print(FormatLevelReport(report, line));
          },
          [&host] { host.engine().Loop().Quit(); })),
      _feed(host.AddInputSource([run = _run](Platform::Input& input) { run->Finger.Feed(input); })) {}

} // namespace Game::Autoplay
