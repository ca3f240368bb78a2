#pragma once

#include <vector>

namespace skyrend::lab {

/// What the process holds at one moment, in MiB.
struct MemoryReading {
    double resident = 0;  ///< what the system has given it
    double live = 0;      ///< what the heap has handed out and not had back
};

/// Readings of memory over a stretch of play. One reading says little: the heap keeps freed memory and
/// gives it back in lumps, so a single reading falls before or after such a lump by chance. The median of
/// the stretch does not.
class MemoryStretch {
public:
    /// From and to seconds of play, both included.
    MemoryStretch(double from, double to) : from_(from), to_(to) {}

    /// Keeps the reading if it was taken within the stretch.
    void offer(double seconds, const MemoryReading& reading);
    bool isOver(double seconds) const { return seconds > to_; }
    std::size_t readings() const { return resident_.size(); }
    /// Of each measure on its own; needs a reading.
    MemoryReading median() const;

private:
    double from_;
    double to_;
    std::vector<double> resident_;
    std::vector<double> live_;
};

/// What the later stretch holds beyond the earlier one.
MemoryReading growth(const MemoryStretch& earlier, const MemoryStretch& later);

}  // namespace skyrend::lab
