#pragma once

class WindowRegistry;

// Registers the database tools: the table definition printer with the schema change
// recorder, and the compaction of a folder.
void registerDbToolsWindows(WindowRegistry &registry);
