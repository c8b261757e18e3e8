#include "ships/ship_fields.h"

#include "model/galaxy.h"
#include "model/modified.h"
#include "resources/ids.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int CODE_LENGTH = 3; // sCode

void SetFieldAt(SHIPDATA& ship, size_t offset, uint16_t value) {
    std::memcpy(reinterpret_cast<char*>(&ship) + offset, &value, sizeof value);
}

// A field of the record and the control that shows it: an edit showing the unsigned
// number, or a choice list whose position p shows the value p + first.
struct Field {
    int16_t id;
    size_t offset;
    bool bList = false;
    uint16_t first = 0;
};

// The numbers DisplayShip writes, in its order.
constexpr Field kShownNumbers[] = {
    {IDC_SHIP_ID, offsetof(SHIPDATA, wID)},
    {IDC_SHIP_X, offsetof(SHIPDATA, xCoord)},
    {IDC_SHIP_Y, offsetof(SHIPDATA, yCoord)},
    {IDC_SHIP_FUEL, offsetof(SHIPDATA, wFuel)},
    {IDC_SHIP_CREW, offsetof(SHIPDATA, wCrew)},
    {IDC_SHIP_COLONISTS, offsetof(SHIPDATA, wColonists)},
    {IDC_SHIP_SUPPLIES, offsetof(SHIPDATA, wSupplies)},
    {IDC_SHIP_TRI, offsetof(SHIPDATA, wTri)},
    {IDC_SHIP_DUR, offsetof(SHIPDATA, wDur)},
    {IDC_SHIP_MOL, offsetof(SHIPDATA, wMol)},
    {IDC_SHIP_MONEY, offsetof(SHIPDATA, wMoney)},
    {IDC_SHIP_TYPE, offsetof(SHIPDATA, wShipType)},
    {IDC_SHIP_BEAMS, offsetof(SHIPDATA, wBeamWeapons)},
    {IDC_SHIP_BAYS, offsetof(SHIPDATA, wFighterBays)},
    {IDC_SHIP_LAUNCHERS, offsetof(SHIPDATA, wTorpsBays)},
    {IDC_SHIP_TORPS, offsetof(SHIPDATA, wTorps)},
};

constexpr Field kOwnerList = {IDC_SHIP_OWNER, offsetof(SHIPDATA, wRace), true, 1};
constexpr Field kDriveList = {IDC_SHIP_DRIVE, offsetof(SHIPDATA, wDriveLevel), true, 1};
constexpr Field kBeamList = {IDC_SHIP_BEAM, offsetof(SHIPDATA, wBeamLevel), true, 0};
constexpr Field kTorpList = {IDC_SHIP_TORP, offsetof(SHIPDATA, wTorpLevel), true, 0};

// What GetShip takes back after the owner, in its order; every number is required.
constexpr Field kTakenBack[] = {
    {IDC_SHIP_X, offsetof(SHIPDATA, xCoord)},
    {IDC_SHIP_Y, offsetof(SHIPDATA, yCoord)},
    {IDC_SHIP_TRI, offsetof(SHIPDATA, wTri)},
    {IDC_SHIP_DUR, offsetof(SHIPDATA, wDur)},
    {IDC_SHIP_MOL, offsetof(SHIPDATA, wMol)},
    {IDC_SHIP_SUPPLIES, offsetof(SHIPDATA, wSupplies)},
    {IDC_SHIP_MONEY, offsetof(SHIPDATA, wMoney)},
    {IDC_SHIP_COLONISTS, offsetof(SHIPDATA, wColonists)},
    {IDC_SHIP_FUEL, offsetof(SHIPDATA, wFuel)},
    kDriveList,
    {IDC_SHIP_TYPE, offsetof(SHIPDATA, wShipType)},
    kBeamList,
    {IDC_SHIP_BEAMS, offsetof(SHIPDATA, wBeamWeapons)},
    {IDC_SHIP_BAYS, offsetof(SHIPDATA, wFighterBays)},
    kTorpList,
    {IDC_SHIP_LAUNCHERS, offsetof(SHIPDATA, wTorpsBays)},
    {IDC_SHIP_TORPS, offsetof(SHIPDATA, wTorps)},
};

// Selects the entry of a choice list that shows the field's value; a value without an
// entry leaves the list without a selection.
void SelectValue(HWND hDlg, const Field& list, const SHIPDATA& ship) {
    int32_t position = int32_t(FieldAt(ship, list.offset)) - list.first;
    SendDlgItemMessage(hDlg, list.id, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

// The list's selected position + first into the field. Without a selection the field
// keeps its stored value: the list has no entry for it, and 0 or 65535 in its place
// would change the ship behind the user's back.
void TakeValue(HWND hDlg, const Field& list, SHIPDATA& ship) {
    LRESULT position = SendDlgItemMessage(hDlg, list.id, CB_GETCURSEL, 0, 0);
    if (position != CB_ERR) {
        SetFieldAt(ship, list.offset, static_cast<uint16_t>(position + list.first));
    }
}

// The text taken from a control, padded with spaces to the field's width, into the field.
// A text the same as the stored one keeps the stored bytes: a field read up to an inner
// 0 byte is not rewritten just because the user looked at it.
void StoreText(char* pField, int iWidth, const char* pszPadded) {
    char szStored[SHIP_NAME_LENGTH + 1];
    FieldText(pField, iWidth, szStored);
    PadWithSpaces(szStored, iWidth);
    if (std::memcmp(szStored, pszPadded, size_t(iWidth)) != 0) {
        std::memcpy(pField, pszPadded, size_t(iWidth));
    }
}

// Up to iWidth characters of the control's text, padded with spaces to iWidth.
void PaddedText(HWND hDlg, int16_t id, int iWidth, char* pszBuffer) {
    GetDlgItemText(hDlg, id, pszBuffer, int16_t(iWidth + 1));
    PadWithSpaces(pszBuffer, iWidth);
}

SHIPDATA StoredShip(int16_t iNr) {
    auto* pShips = static_cast<SHIPDATA*>(GlobalLock(hShips));
    SHIPDATA ship = pShips[iNr - 1];
    GlobalUnlock(hShips);
    return ship;
}

bool ValidNumber(int16_t iNr) {
    return iNr >= 1 && iNr <= NUM_SHIPS;
}

// The name list's entry for ship iNr shows szName, whatever becomes of the ship.
void ReplaceListedName(HWND hDlg, int16_t iNr, const char* pszName) {
    auto index = static_cast<WPARAM>(iNr - 1);
    if (SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_DELETESTRING, index, 0) != CB_ERR) {
        SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_INSERTSTRING, index,
                           reinterpret_cast<LPARAM>(pszName));
    }
}

} // namespace

uint16_t FieldAt(const SHIPDATA& ship, size_t offset) {
    uint16_t value;
    std::memcpy(&value, reinterpret_cast<const char*>(&ship) + offset, sizeof value);
    return value;
}

void FieldText(const char* pField, int iWidth, char* pszText) {
    std::memcpy(pszText, pField, size_t(iWidth));
    pszText[iWidth] = 0;
}

void PadWithSpaces(char* pszText, int iWidth) {
    const size_t n = std::strlen(pszText);
    std::memset(pszText + n, ' ', size_t(iWidth) - n);
    pszText[iWidth] = 0;
}

int16_t ListedShips() {
    if (iShipCount < 0) {
        return 0;
    }
    return iShipCount > NUM_SHIPS ? int16_t(NUM_SHIPS) : iShipCount;
}

void DisplayShip(HWND hDlg, int16_t iNr) {
    if (!ValidNumber(iNr)) {
        return;
    }
    SHIPDATA ship = StoredShip(iNr);

    char szCode[CODE_LENGTH + 1];
    FieldText(ship.sCode, CODE_LENGTH, szCode);
    SetDlgItemText(hDlg, IDC_SHIP_CODE, szCode);

    // The first entry with this name after the list's first one; the entry's text
    // becomes the field's. A slot the list does not cover (the first slot of an empty
    // table) shows its own name, so that saving it keeps the name.
    char szBuffer[SHIP_NAME_LENGTH + 1];
    FieldText(ship.sName, SHIP_NAME_LENGTH, szBuffer);
    LRESULT iIndex = SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_FINDSTRING, 0,
                                        reinterpret_cast<LPARAM>(szBuffer));
    SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_SETCURSEL, static_cast<WPARAM>(iIndex), 0);
    if (iIndex == CB_ERR) {
        SetDlgItemText(hDlg, IDC_SHIP_NAME, szBuffer);
    }

    for (const Field* list : {&kOwnerList, &kDriveList, &kBeamList, &kTorpList}) {
        SelectValue(hDlg, *list, ship);
    }
    for (const Field& number : kShownNumbers) {
        SetDlgItemInt(hDlg, number.id, FieldAt(ship, number.offset), FALSE);
    }
}

int16_t GetShip(HWND hDlg, int16_t iNr) {
    if (!ValidNumber(iNr)) {
        return 0;
    }
    const SHIPDATA stored = StoredShip(iNr);
    SHIPDATA LocalShip = stored;

    // The list shows the new name even when the ship then proves invalid.
    char szBuffer[SHIP_NAME_LENGTH + 1];
    PaddedText(hDlg, IDC_SHIP_NAME, SHIP_NAME_LENGTH, szBuffer);
    StoreText(LocalShip.sName, SHIP_NAME_LENGTH, szBuffer);
    ReplaceListedName(hDlg, iNr, szBuffer);

    char szCode[CODE_LENGTH + 1];
    PaddedText(hDlg, IDC_SHIP_CODE, CODE_LENGTH, szCode);
    StoreText(LocalShip.sCode, CODE_LENGTH, szCode);

    if (SendDlgItemMessage(hDlg, IDC_SHIP_OWNER, CB_GETCURSEL, 0, 0) == CB_ERR) {
        return 0;
    }
    TakeValue(hDlg, kOwnerList, LocalShip);

    for (const Field& field : kTakenBack) {
        if (field.bList) {
            TakeValue(hDlg, field, LocalShip);
            continue;
        }
        BOOL bTranslated = FALSE;
        UINT value = GetDlgItemInt(hDlg, field.id, &bTranslated, FALSE);
        if (!bTranslated) {
            return 0;
        }
        SetFieldAt(LocalShip, field.offset, static_cast<uint16_t>(value));
    }

    if (std::memcmp(&LocalShip, &stored, sizeof LocalShip) != 0) {
        auto* pShips = static_cast<SHIPDATA*>(GlobalLock(hShips));
        pShips[iNr - 1] = LocalShip;
        GlobalUnlock(hShips);
        bGalaxyModified = true;
    }

    // On an empty table the dialog shows the first slot; once it holds a ship with an
    // owner, that ship is ship 1, so that Add ship and the next load agree with the list.
    if (iNr == ListedShips() + 1) {
        iShipCount = iNr;
        SendDlgItemMessage(hDlg, IDC_SHIP_NAME, CB_INSERTSTRING, static_cast<WPARAM>(iNr - 1),
                           reinterpret_cast<LPARAM>(szBuffer));
        SetScrollRange(GetDlgItem(hDlg, IDC_SHIP_SCROLL), SB_CTL, 1, iShipCount, FALSE);
    }
    return 1;
}
