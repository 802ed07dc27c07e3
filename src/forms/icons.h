#pragma once

// Registers the icons built into this library; a form calls it before it loads any of them.
void registerIcons();
