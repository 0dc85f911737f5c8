#!/usr/bin/env bash
# Tries the two commands on a bare Debian 12: makes a minimal root with debootstrap, clones this
# repository's current commit into it and runs `./run --help` and `./check` there, so that
# nothing the build or the tests need is taken from this machine.
#
#   sudo scripts/try-in-debian-root.sh [FOLDER]     (default: trial/ in the repository)
#
# Needs root (debootstrap, chroot, mounts) and Debian's package mirror; the npm registry too,
# for the packer's packages. An existing root in FOLDER is reused; delete FOLDER/root for a
# truly cold trial. Only committed work is tried. The times are written to FOLDER/times.txt.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
folder=$(realpath -m "${1:-$repo/trial}")
root=$folder/root
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
    echo "try-in-debian-root: run as root (debootstrap and chroot need it)" >&2
    exit 1
fi
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap

mkdir -p "$folder"
if [ ! -x "$root/bin/bash" ]; then
    echo "try-in-debian-root: making a minimal Debian 12 root in $root"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$folder/debootstrap.log"
fi

mounted=()
unmount_all() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap unmount_all EXIT
mount_in() { # TYPE SOURCE TARGET [OPTIONS]
    mkdir -p "$3"
    mount -t "$1" ${4:+-o "$4"} "$2" "$3"
    mounted+=("$3")
}
mount_in proc proc "$root/proc"
mount_in sysfs sys "$root/sys"
mount_in devtmpfs udev "$root/dev"
mount_in devpts devpts "$root/dev/pts" gid=5,mode=620
mount_in tmpfs shm "$root/dev/shm" mode=1777
cp /etc/resolv.conf "$root/etc/resolv.conf"
# A network that inspects TLS on its way out needs its certificate authorities inside too; they
# join the root's trust when ca-certificates is installed or updated.
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi

# A fresh clone of the commit under test, as a new user would have it.
commit=$(git -C "$repo" rev-parse HEAD)
rm -rf "$root/src/lirasena"
git clone --quiet --no-hardlinks "$repo" "$root/src/lirasena"
git -C "$root/src/lirasena" checkout --quiet --detach "$commit"
echo "try-in-debian-root: trying $commit"

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        /bin/bash -c "cd /src/lirasena && $1"
}
timed() { # NAME COMMAND
    local start=$SECONDS
    in_root "$2"
    echo "$1: $((SECONDS - start)) s" | tee -a "$folder/times.txt"
}
: >"$folder/times.txt"
in_root "! command -v update-ca-certificates >/dev/null || update-ca-certificates >/dev/null"
timed "./run --help" "./run --help"
# ./run has built the release tree and filled the compiler cache; a cold ./check starts from
# a clean clone again, with only the packages left installed.
rm -rf "$root/src/lirasena/build" "$root/src/lirasena/node_modules" "$root/root/.cache/ccache"
timed "cold ./check (packages installed)" "./check"
echo "try-in-debian-root: both commands passed in the Debian 12 root"
