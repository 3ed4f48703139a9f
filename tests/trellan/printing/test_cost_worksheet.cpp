// Filled in by its window or lines.
