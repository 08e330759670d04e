// The framed list of the ten save slots on the save and load screens: one
// row per slot, "File 1" to "File 10", with the saved level and the file's
// date and time or marked "-None-", and a pointer on the selected row.
#pragma once

#include <cstdint>
#include <string>

#include "data/save_file.h"
#include "ui/selectable_list.h"

// The slot summary (cursor, slot_exists, slot_level, slot_stamp, slot_time)
// is the window's own data: the scan fills it in place.
class FileWindow : public SelectableList, public SaveSlotSummary {
public:
    FileWindow() = default;

    // Reads the ten slots and puts the cursor on the newest file.
    void ScanSaveSlots();
    int RowCount() const override;
    void DrawRow(int row, int top) override;
    void DrawEntries() override;

    // Lists a slot as empty, as the scan lists a missing file.
    void MarkSlotMissing(int slot);

    // "File 3  LV 5" for a slot holding level index 4; "File 3  -None-" for an
    // empty one. The date and time are drawn apart, further right.
    std::string RowText(int row) const;
    // The part after the file number: "LV 5" or "-None-". The list draws it
    // in a column of its own.
    std::string RowStatus(int row) const;

    int32_t& Cursor() override { return SaveSlotSummary::cursor; }
    using SaveSlotSummary::cursor;
};
