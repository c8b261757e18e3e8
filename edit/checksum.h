// Bringing dChecksum back to 0 before the galaxy is saved.
#pragma once

// Spreads dChecksum (BarInfo.dx) over the x coordinates of all 500 planets, removed ones
// included, in small steps that keep every moved x within 11..9989, until it is 0 or no
// planet can take the next step; then refreshes the info bar.
void CorrectChecksum();
