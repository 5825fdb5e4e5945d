#pragma once

namespace denovka::test {

// Runs the event loop until nothing is left to do now: posted events (queued calls among them),
// deferred deletes and timers already due, including those that these post in turn. It never waits
// for time to pass, so a check after it that something did not happen is as sure as it is quick.
// Fails the running test when the loop never settles, as a timer of no interval would keep it.
void drainPostedEvents();

} // namespace denovka::test
