# Read by run.sh before anything is set up or built. What it builds (its build folder and ~/Velmontaris) must
# belong to the user who works with it: through sudo it would be root's, and every later run as that user would
# fail on it. Root without sudo (CI) builds as itself.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  echo "scripts/$(basename "$0") runs as root through sudo: what it builds would belong to root, and later runs as" \
       "$SUDO_USER could not change it." >&2
  echo "Run it as $SUDO_USER, without sudo: bash scripts/$(basename "$0")" \
       "(it asks for sudo itself when packages are missing)." >&2
  exit 1
fi
