#pragma once

namespace denovka {

// What one change of a record list did, as its subscribers need it: a view can update the one row
// named here, or show the whole list again.
struct RecordChange
{
    enum class Kind {
        Appended, // a record added; it stands at `row`
        Replaced, // the record at `row` rewritten; it now stands at `newRow` (`row` unless its name moved it)
        Removed, // the record at `row` went; the rows below it moved up by one
        Edited, // fields of the record at `row` (of several records when -1) changed, no row moved
        Reloaded, // the whole list is new: read from its file or set at once
        Resorted, // records moved into name order; any row may have moved
    };

    Kind kind = Kind::Reloaded;
    int row = -1;
    int newRow = -1;

    // Whether every row must be shown again, rather than one.
    bool wholeList() const { return kind == Kind::Reloaded || kind == Kind::Resorted; }
    bool operator==(const RecordChange &) const = default;
};

} // namespace denovka
