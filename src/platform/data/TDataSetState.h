#pragma once

// Where a table component stands: closed, open on its records, or holding a
// new record that Post will store.
enum class TDataSetState {
    dsInactive,
    dsBrowse,
    dsInsert,
};
