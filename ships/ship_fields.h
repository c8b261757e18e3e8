// Between one ship slot and the controls of the ship dialog: DisplayShip fills the
// controls from a slot, GetShip checks what they hold and writes it back.
#pragma once

#include "platform/win.h"

#include "model/ship.h"

#include <cstddef>
#include <cstdint>

// The width of a ship's name field.
inline constexpr int SHIP_NAME_LENGTH = int(sizeof SHIPDATA{}.sName);

// The 16-bit field at offset (offsetof(SHIPDATA, ...)): the record is packed, so its
// fields are read through their offsets.
uint16_t FieldAt(const SHIPDATA& ship, size_t offset);

// The text of a fixed-width field as the dialog shows it: the bytes up to the first 0,
// into pszText (iWidth + 1 bytes).
void FieldText(const char* pField, int iWidth, char* pszText);
// Pads the text in pszText with spaces to iWidth characters and ends it there.
void PadWithSpaces(char* pszText, int iWidth);

// The ships the dialog lists: the first iShipCount slots, kept within the table.
int16_t ListedShips();

// Fills the controls from ship iNr (1-based: slot iNr - 1).
void DisplayShip(HWND hDlg, int16_t iNr);

// Writes the controls into slot iNr - 1 when they hold a valid ship (an owner chosen, every
// number field an unsigned number from 0 to 65535) and returns 1; otherwise returns 0 and
// leaves the slot as it was. The fields the dialog does not take back keep their bytes.
int16_t GetShip(HWND hDlg, int16_t iNr);
