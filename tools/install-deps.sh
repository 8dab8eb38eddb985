#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt that are missing.
# A machine that has them all installs nothing and needs no network.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/packages.txt" "$@")  # further lists may be named (e.g. tools/packages-fuzz.txt)
missing=()
while read -r pkg; do
  case "$pkg" in ''|'#'*) continue ;; esac
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done < <(cat "${lists[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

# axe-core for the accessibility checks of the browser tests, from the npm
# registry as tests/browser/package-lock.json pins it.
browser="$here/../tests/browser"
if [ ! -f "$browser/node_modules/axe-core/axe.min.js" ]; then
  command -v npm >/dev/null || { echo "npm is missing (Node.js with npm is needed for the browser tests)"; exit 1; }
  echo "Installing the browser tests' npm packages"
  (cd "$browser" && npm ci --no-audit --no-fund)
fi
