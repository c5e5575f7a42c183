// The picture as the desktop's SAVE writes it: a Windows bitmap, 24 bits a
// pixel, rows from the bottom up, each padded to whole 32-bit words.
export function windowsBitmap(rgba, width, height, dotsPerMetre) {
  const rowBytes = (width * 3 + 3) & ~3;
  const offset = 14 + 40;
  const bytes = new Uint8Array(offset + rowBytes * height);
  const view = new DataView(bytes.buffer);
  bytes[0] = 0x42; // 'B'
  bytes[1] = 0x4d; // 'M'
  view.setUint32(2, bytes.length, true);
  view.setUint32(10, offset, true);
  view.setUint32(14, 40, true);
  view.setInt32(18, width, true);
  view.setInt32(22, height, true);
  view.setUint16(26, 1, true); // planes
  view.setUint16(28, 24, true); // bits a pixel
  view.setUint32(34, rowBytes * height, true);
  view.setInt32(38, dotsPerMetre, true);
  view.setInt32(42, dotsPerMetre, true);
  for (let y = 0; y < height; ++y) {
    let at = offset + (height - 1 - y) * rowBytes;
    for (let x = 0; x < width; ++x) {
      const from = (y * width + x) * 4;
      bytes[at++] = rgba[from + 2];
      bytes[at++] = rgba[from + 1];
      bytes[at++] = rgba[from];
    }
  }
  return bytes;
}

// Back to width, height and bytes red, green, blue, alpha; throws on anything
// but the bitmaps written above.
export function readWindowsBitmap(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (bytes[0] !== 0x42 || bytes[1] !== 0x4d) throw new Error('not a Windows bitmap');
  const offset = view.getUint32(10, true);
  const width = view.getInt32(18, true);
  const height = view.getInt32(22, true);
  if (view.getUint16(28, true) !== 24 || view.getUint32(30, true) !== 0)
    throw new Error('not an uncompressed 24-bit bitmap');
  const rowBytes = (width * 3 + 3) & ~3;
  const rgba = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; ++y) {
    let at = offset + (height - 1 - y) * rowBytes;
    for (let x = 0; x < width; ++x) {
      const to = (y * width + x) * 4;
      rgba[to + 2] = bytes[at++];
      rgba[to + 1] = bytes[at++];
      rgba[to] = bytes[at++];
      rgba[to + 3] = 255;
    }
  }
  return { width, height, rgba, dotsPerMetre: view.getInt32(38, true) };
}
