// The system clipboard over QClipboard: the picture the program put there, offered as
// image/x-wmf, image/svg+xml and image/png, each made when a program first asks for it.
#pragma once

#include "platform/picture.h"

#include <QMimeData>

#include <optional>

namespace platform {

inline constexpr char kWmfMime[] = "image/x-wmf";
inline constexpr char kSvgMime[] = "image/svg+xml";
inline constexpr char kPngMime[] = "image/png";

class PictureMimeData : public QMimeData {
  public:
    explicit PictureMimeData(TwipsPicture picture);
    QStringList formats() const override;
    bool hasFormat(const QString& mime) const override;

    // Makes every form now, while the services run. When the program ends owning the
    // clipboard, Qt hands the forms to a clipboard manager after the services have
    // stopped; this makes them ready for that.
    void makeAll() const;

  protected:
    QVariant retrieveData(const QString& mime, QMetaType type) const override;

  private:
    QByteArray bytes(const QString& mime) const;

    TwipsPicture picture_;
    mutable std::optional<QByteArray> wmf_, svg_, png_;
};

// Before the services stop: the picture this program still offers, in every form.
void PrepareClipboardForExit();

} // namespace platform
