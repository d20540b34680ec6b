# shellcheck shell=bash
# What the never-writes checks look for in a trace (tests/proof and tests/proof_window): the
# system calls that change a file or folder by name, by descriptor or in its attributes, the
# calls that write to a descriptor, and the flags of an open for writing. Source it.

readonly kChangingCalls='creat|mkdir|mkdirat|mknod|mknodat|link|linkat|symlink|symlinkat|rename|renameat|renameat2|unlink|unlinkat|rmdir|truncate|ftruncate|fallocate|chmod|fchmod|fchmodat|chown|fchown|lchown|fchownat|utime|utimes|utimensat|futimesat|setxattr|lsetxattr|fsetxattr|removexattr|lremovexattr|fremovexattr'
readonly kWritingCalls='write|writev|pwrite64|pwritev|pwritev2|sendfile|sendfile64|copy_file_range|splice|tee|vmsplice'
readonly kWritingOpenFlags='O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND'

# changes_in PREFIX TRACE...: the calls in strace's TRACE files (-y, each call after PREFIX, an
# extended regular expression for what strace writes before it) that open a file for writing,
# change a file or folder, map a file shared and writable (a memfd is no file), or write to a
# descriptor of a file other than standard output and error.
changes_in() {
  local at=$1
  shift
  # grep finds nothing in a clean trace; that is no error.
  {
    grep -ahE "^$at(open|openat|openat2)\\(.*($kWritingOpenFlags)" "$@"
    grep -ahE "^$at($kChangingCalls)\\(" "$@"
    grep -ahE "^${at}mmap\\(.*PROT_WRITE.*MAP_SHARED.*, [0-9]+</" "$@" | grep -vF '</memfd:'
    grep -ahE "^$at($kWritingCalls)\\([0-9]+</" "$@" | grep -vE "^${at}[a-z0-9]+\\([12]<"
  } || true
}
