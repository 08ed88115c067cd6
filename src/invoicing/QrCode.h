#pragma once

#include <QByteArray>

// The bytes drawn as a QR code (byte mode, error correction level M) with a quiet zone of
// four modules, as PNG data, `moduleSize` pixels a module; empty when the bytes do not fit
// into a QR code.
QByteArray qrCodePng(const QByteArray &data, int moduleSize = 8);
