// What the page's About says of its licence and source. The comment at the
// top of helixar.html says the same for someone who reads the file.
export const about = {
  copyright: '2026 Helixar developers',
  licence: 'GPL-3.0-or-later',
  licenceName: 'GNU General Public License, version 3 or any later version',
  licenceUrl: 'https://www.gnu.org/licenses/gpl-3.0.html',
  source: 'https://helixar.org',
  // Compiled into the page's WebAssembly by Debian's emscripten; each keeps its own licence.
  embedded: [
    { name: "emscripten's runtime and libraries", licence: 'MIT OR NCSA' },
    { name: 'musl libc', licence: 'MIT' },
    { name: "LLVM's libc++, libc++abi and compiler-rt", licence: 'Apache-2.0 WITH LLVM-exception' },
    { name: "Doug Lea's malloc", licence: 'CC0-1.0' },
  ],
};
