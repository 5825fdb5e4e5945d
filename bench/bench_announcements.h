#pragma once

namespace denovka::bench {

// The whole window's memory over 10,000 announcements, each task at a second of its own: what the
// program keeps of the alerts it has announced must not grow with them.
class AnnouncementBenchmarks final
{
public:
    AnnouncementBenchmarks();
};

} // namespace denovka::bench
