#pragma once

#include "support/TempFolder.h"

#include <QProcess>

namespace vesrin::test {

// A PulseAudio server of the test run's own with one null sink: the streams play into
// it as into a sound card, and nothing is heard. It must start before the application
// object, so that Qt Multimedia finds its output; it stops with the object.
class PrivatePulseAudio {
public:
    PrivatePulseAudio();
    ~PrivatePulseAudio();
    bool Running() const { return running_; }

private:
    TempFolder folder_;
    QProcess server_;
    bool running_ = false;
};

} // namespace vesrin::test
