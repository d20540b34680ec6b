# shellcheck shell=bash disable=SC2034 # the lists are for the sourcing script
# What the never-writes checks look for in a trace (tests/proof and tests/proof_window): the
# system calls that change a file or folder by name, by descriptor or in its attributes, the
# calls that write to a descriptor, and the flags of an open for writing. Source it.

readonly kChangingCalls='creat|mkdir|mkdirat|mknod|mknodat|link|linkat|symlink|symlinkat|rename|renameat|renameat2|unlink|unlinkat|rmdir|truncate|ftruncate|fallocate|chmod|fchmod|fchmodat|chown|fchown|lchown|fchownat|utime|utimes|utimensat|futimesat|setxattr|lsetxattr|fsetxattr|removexattr|lremovexattr|fremovexattr'
readonly kWritingCalls='write|writev|pwrite64|pwritev|pwritev2|sendfile|sendfile64|copy_file_range|splice|tee|vmsplice'
readonly kWritingOpenFlags='O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND'
