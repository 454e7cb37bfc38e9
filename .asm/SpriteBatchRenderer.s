	.file	"SpriteBatchRenderer.cpp"
	.text
	.section	.text._ZNKSt5ctypeIcE8do_widenEc,"axG",@progbits,_ZNKSt5ctypeIcE8do_widenEc,comdat
	.align 2
	.p2align 4
	.weak	_ZNKSt5ctypeIcE8do_widenEc
	.type	_ZNKSt5ctypeIcE8do_widenEc, @function
_ZNKSt5ctypeIcE8do_widenEc:
.LFB3210:
	.cfi_startproc
	movl	%esi, %eax
	ret
	.cfi_endproc
.LFE3210:
	.size	_ZNKSt5ctypeIcE8do_widenEc, .-_ZNKSt5ctypeIcE8do_widenEc
	.section	.text._ZN14CollageTextureD2Ev,"axG",@progbits,_ZN14CollageTextureD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN14CollageTextureD2Ev
	.type	_ZN14CollageTextureD2Ev, @function
_ZN14CollageTextureD2Ev:
.LFB4045:
	.cfi_startproc
	leaq	16+_ZTV14CollageTexture(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	movq	%rax, (%rdi)
	movq	72(%rdi), %rdi
	testq	%rdi, %rdi
	je	.L4
	call	_ZdaPv@PLT
.L4:
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZN2tk7TextureD2Ev@PLT
	.cfi_endproc
.LFE4045:
	.size	_ZN14CollageTextureD2Ev, .-_ZN14CollageTextureD2Ev
	.weak	_ZN14CollageTextureD1Ev
	.set	_ZN14CollageTextureD1Ev,_ZN14CollageTextureD2Ev
	.text
	.p2align 4
	.type	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0, @function
_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0:
.LFB4408:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rsi, %rdx
	movq	%rdi, %rsi
	leaq	_ZSt4cerr(%rip), %rdi
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
	movq	%rax, %rbx
	movq	(%rax), %rax
	movq	-24(%rax), %rax
	movq	240(%rbx,%rax), %rbp
	testq	%rbp, %rbp
	je	.L15
	cmpb	$0, 56(%rbp)
	je	.L11
	movsbl	67(%rbp), %esi
.L12:
	movq	%rbx, %rdi
	call	_ZNSo3putEc@PLT
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	movq	%rax, %rdi
	popq	%rbp
	.cfi_def_cfa_offset 8
	jmp	_ZNSo5flushEv@PLT
	.p2align 4,,10
	.p2align 3
.L11:
	.cfi_restore_state
	movq	%rbp, %rdi
	call	_ZNKSt5ctypeIcE13_M_widen_initEv@PLT
	movq	0(%rbp), %rax
	movl	$10, %esi
	leaq	_ZNKSt5ctypeIcE8do_widenEc(%rip), %rdx
	movq	48(%rax), %rax
	cmpq	%rdx, %rax
	je	.L12
	movq	%rbp, %rdi
	call	*%rax
	movsbl	%al, %esi
	jmp	.L12
.L15:
	call	_ZSt16__throw_bad_castv@PLT
	.cfi_endproc
.LFE4408:
	.size	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0, .-_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
	.section	.text._ZN14CollageTextureD0Ev,"axG",@progbits,_ZN14CollageTextureD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN14CollageTextureD0Ev
	.type	_ZN14CollageTextureD0Ev, @function
_ZN14CollageTextureD0Ev:
.LFB4047:
	.cfi_startproc
	leaq	16+_ZTV14CollageTexture(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	movq	%rax, (%rdi)
	movq	72(%rdi), %rdi
	testq	%rdi, %rdi
	je	.L17
	call	_ZdaPv@PLT
.L17:
	movq	%rbx, %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbx, %rdi
	movl	$96, %esi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE4047:
	.size	_ZN14CollageTextureD0Ev, .-_ZN14CollageTextureD0Ev
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"RENDER ERROR: Bogus layer '"
.LC1:
	.string	"basic_string::append"
.LC2:
	.string	"'! Only "
.LC3:
	.string	" layers compiled!"
	.section	.text.unlikely,"ax",@progbits
.LCOLDB4:
	.text
.LHOTB4:
	.p2align 4
	.type	_ZN12_GLOBAL__N_110bogusLayerEii, @function
_ZN12_GLOBAL__N_110bogusLayerEii:
.LFB3458:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3458
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	movl	%edx, %eax
	movl	%esi, %r15d
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	shrl	$31, %eax
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	movl	%edx, %r13d
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$216, %rsp
	.cfi_def_cfa_offset 272
	negl	%r13d
	cmovs	%edx, %r13d
	cmpl	$9, %r13d
	jbe	.L24
	cmpl	$99, %r13d
	jbe	.L25
	cmpl	$999, %r13d
	jbe	.L95
	movl	%r13d, %ebp
	cmpl	$9999, %r13d
	jbe	.L122
	movl	$5, %esi
	cmpq	$99999, %rbp
	jbe	.L33
	cmpq	$999999, %rbp
	jbe	.L123
	movl	$6, %r14d
	movl	$7, %esi
	cmpq	$9999999, %rbp
	jbe	.L32
	cmpq	$99999999, %rbp
	jbe	.L97
	cmpq	$999999999, %rbp
	jbe	.L98
	movl	$9, %r14d
.L34:
	leaq	144(%rsp), %rdi
	leaq	160(%rsp), %r12
	movq	%rdi, 24(%rsp)
	leal	1(%r14,%rax), %esi
	movq	%r12, 144(%rsp)
.L116:
	movl	$45, %edx
	movl	%eax, 8(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movl	8(%rsp), %eax
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	movzbl	%al, %edx
	addq	144(%rsp), %rdx
	jmp	.L37
	.p2align 4,,10
	.p2align 3
.L124:
	movl	%ebp, %ebp
.L37:
	imulq	$1374389535, %rbp, %rbp
	movl	%r13d, %eax
	movl	%r14d, %edi
	shrq	$37, %rbp
	imull	$100, %ebp, %esi
	subl	%esi, %eax
	movl	%r13d, %esi
	movl	%ebp, %r13d
	addl	%eax, %eax
	leal	1(%rax), %r8d
	movzbl	(%rcx,%rax), %eax
	movzbl	(%rcx,%r8), %r8d
	movb	%r8b, (%rdx,%rdi)
	leal	-1(%r14), %edi
	subl	$2, %r14d
	movb	%al, (%rdx,%rdi)
	cmpl	$9999, %esi
	ja	.L124
	cmpl	$999, %esi
	jbe	.L36
.L94:
	addl	%r13d, %r13d
	leal	1(%r13), %eax
	movzbl	(%rcx,%r13), %r13d
	movzbl	(%rcx,%rax), %eax
	movb	%al, 1(%rdx)
.L38:
	movb	%r13b, (%rdx)
	movl	%r15d, %eax
	movl	%r15d, %r13d
	shrl	$31, %eax
	negl	%r13d
	cmovs	%r15d, %r13d
	cmpl	$9, %r13d
	jbe	.L40
	cmpl	$99, %r13d
	jbe	.L41
	cmpl	$999, %r13d
	jbe	.L99
	movl	%r13d, %ebp
	cmpl	$9999, %r13d
	jbe	.L125
	movl	$5, %esi
	cmpq	$99999, %rbp
	jbe	.L49
	cmpq	$999999, %rbp
	jbe	.L126
	movl	$6, %r14d
	movl	$7, %esi
	cmpq	$9999999, %rbp
	jbe	.L48
	cmpq	$99999999, %rbp
	jbe	.L101
	cmpq	$999999999, %rbp
	jbe	.L102
	movl	$9, %r14d
.L50:
	leaq	48(%rsp), %rdi
	leaq	64(%rsp), %r15
	movq	%rdi, 8(%rsp)
	leal	1(%r14,%rax), %esi
	movq	%r15, 48(%rsp)
.L117:
	movl	$45, %edx
	movl	%eax, 16(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movl	16(%rsp), %eax
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	movzbl	%al, %esi
	addq	48(%rsp), %rsi
	jmp	.L53
	.p2align 4,,10
	.p2align 3
.L127:
	movl	%r13d, %ebp
.L53:
	imulq	$1374389535, %rbp, %rdx
	movl	%r13d, %eax
	shrq	$37, %rdx
	imull	$100, %edx, %edi
	subl	%edi, %eax
	movl	%r13d, %edi
	movl	%edx, %r13d
	movl	%r14d, %edx
	addl	%eax, %eax
	leal	1(%rax), %r8d
	movzbl	(%rcx,%rax), %eax
	movzbl	(%rcx,%r8), %r8d
	movb	%r8b, (%rsi,%rdx)
	leal	-1(%r14), %edx
	subl	$2, %r14d
	movb	%al, (%rsi,%rdx)
	cmpl	$9999, %edi
	ja	.L127
	cmpl	$999, %edi
	jbe	.L52
.L93:
	addl	%r13d, %r13d
	leal	1(%r13), %eax
	movzbl	(%rcx,%r13), %r13d
	movzbl	(%rcx,%rax), %eax
	movb	%al, 1(%rsi)
.L54:
	movb	%r13b, (%rsi)
	movq	8(%rsp), %rdi
	movl	$27, %r8d
	xorl	%edx, %edx
	leaq	.LC0(%rip), %rcx
	xorl	%esi, %esi
.LEHB0:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE0:
	leaq	96(%rsp), %r13
	movq	%rax, %rbp
	movq	%r13, 80(%rsp)
	movq	(%rax), %rax
	leaq	16(%rbp), %r14
	movq	8(%rbp), %rdx
	cmpq	%r14, %rax
	je	.L128
	movq	%rax, 80(%rsp)
	movq	16(%rbp), %rax
	movq	%rax, 96(%rsp)
.L57:
	movabsq	$4611686018427387903, %rax
	movq	%rdx, 88(%rsp)
	subq	%rdx, %rax
	movq	%r14, 0(%rbp)
	cmpq	$7, %rax
	leaq	80(%rsp), %rax
	movq	$0, 8(%rbp)
	movb	$0, 16(%rbp)
	movq	%rax, 32(%rsp)
	jbe	.L129
	movl	$8, %edx
	leaq	.LC2(%rip), %rsi
	movq	%rax, %rdi
.LEHB1:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE1:
	leaq	128(%rsp), %rbp
	movq	%rax, %r14
	movq	%rbp, 112(%rsp)
	movq	(%rax), %rax
	leaq	16(%r14), %rcx
	movq	8(%r14), %r8
	cmpq	%rcx, %rax
	je	.L130
	movq	%rax, 112(%rsp)
	movq	16(%r14), %rax
	movq	%rax, 128(%rsp)
.L62:
	movq	%rcx, (%r14)
	movq	112(%rsp), %rdi
	movq	$0, 8(%r14)
	movq	152(%rsp), %rdx
	movq	%r8, 120(%rsp)
	movb	$0, 16(%r14)
	leaq	(%r8,%rdx), %rcx
	cmpq	%rbp, %rdi
	je	.L131
	movq	144(%rsp), %rax
	movq	%rax, %rsi
	cmpq	%rcx, 128(%rsp)
	jnb	.L65
	cmpq	%r12, %rax
	je	.L104
.L66:
	movq	160(%rsp), %rsi
.L67:
	cmpq	%rcx, %rsi
	jnb	.L68
	movq	%rax, %rsi
.L65:
	movabsq	$4611686018427387903, %rax
	leaq	112(%rsp), %r14
	subq	%r8, %rax
	cmpq	%rdx, %rax
	jb	.L132
	movq	%r14, %rdi
.LEHB2:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE2:
.L121:
	leaq	192(%rsp), %r14
	leaq	16(%rax), %rsi
	movq	%rax, %rcx
	movq	%r14, 176(%rsp)
	movq	(%rax), %rdx
	movq	8(%rax), %rax
	cmpq	%rsi, %rdx
	je	.L133
	movq	%rdx, 176(%rsp)
	movq	16(%rcx), %rdx
	movq	%rdx, 192(%rsp)
.L77:
	movq	%rax, 184(%rsp)
	movabsq	$4611686018427387903, %rax
	movq	$0, 8(%rcx)
	movb	$0, 16(%rcx)
	subq	184(%rsp), %rax
	cmpq	$16, %rax
	leaq	176(%rsp), %rax
	movq	%rsi, (%rcx)
	movq	%rax, 16(%rsp)
	jbe	.L134
	movl	$17, %edx
	leaq	.LC3(%rip), %rsi
	movq	%rax, %rdi
.LEHB3:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE3:
	leaq	16(%rbx), %rdi
	leaq	16(%rax), %rsi
	movq	%rax, %rcx
	movq	%rdi, (%rbx)
	movq	(%rax), %rdx
	movq	8(%rax), %rax
	cmpq	%rsi, %rdx
	je	.L135
	movq	%rdx, (%rbx)
	movq	16(%rcx), %rdx
	movq	%rdx, 16(%rbx)
.L82:
	movq	%rsi, (%rcx)
	movq	176(%rsp), %rdi
	movq	%rax, 8(%rbx)
	movq	$0, 8(%rcx)
	movb	$0, 16(%rcx)
	cmpq	%r14, %rdi
	je	.L84
	movq	192(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L84:
	movq	112(%rsp), %rdi
	cmpq	%rbp, %rdi
	je	.L85
	movq	128(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L85:
	movq	80(%rsp), %rdi
	cmpq	%r13, %rdi
	je	.L86
	movq	96(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L86:
	movq	48(%rsp), %rdi
	cmpq	%r15, %rdi
	je	.L87
	movq	64(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L87:
	movq	144(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L22
	movq	160(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L22:
	addq	$216, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
.L24:
	.cfi_restore_state
	leaq	144(%rsp), %rdi
	leal	1(%rax), %esi
	movl	%eax, 8(%rsp)
	movl	$45, %edx
	leaq	160(%rsp), %r12
	movq	%rdi, 24(%rsp)
	movq	%r12, 144(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movl	8(%rsp), %eax
	movzbl	%al, %edx
	addq	144(%rsp), %rdx
	.p2align 4,,10
	.p2align 3
.L36:
	addl	$48, %r13d
	jmp	.L38
	.p2align 4,,10
	.p2align 3
.L98:
	movl	$9, %esi
.L33:
	leal	-1(%rsi), %r14d
.L32:
	leaq	144(%rsp), %rdi
	leaq	160(%rsp), %r12
	addl	%eax, %esi
	movq	%rdi, 24(%rsp)
	movq	%r12, 144(%rsp)
	jmp	.L116
	.p2align 4,,10
	.p2align 3
.L102:
	movl	$9, %esi
.L49:
	leal	-1(%rsi), %r14d
.L48:
	leaq	48(%rsp), %rdi
	leaq	64(%rsp), %r15
	addl	%eax, %esi
	movq	%rdi, 8(%rsp)
	movq	%r15, 48(%rsp)
	jmp	.L117
.L40:
	leal	1(%rax), %esi
	leaq	48(%rsp), %rdi
	movl	$45, %edx
	movl	%eax, 16(%rsp)
	leaq	64(%rsp), %r15
	movq	%rdi, 8(%rsp)
	movq	%r15, 48(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movl	16(%rsp), %eax
	movzbl	%al, %esi
	addq	48(%rsp), %rsi
	.p2align 4,,10
	.p2align 3
.L52:
	addl	$48, %r13d
	jmp	.L54
	.p2align 4,,10
	.p2align 3
.L130:
	movq	%r8, %rdx
	addq	$1, %rdx
	je	.L62
	movq	%rcx, %rsi
	movq	%rbp, %rdi
	movq	%rcx, 16(%rsp)
	call	memcpy@PLT
	movq	8(%r14), %r8
	movq	16(%rsp), %rcx
	jmp	.L62
	.p2align 4,,10
	.p2align 3
.L128:
	movq	%rdx, %rax
	addq	$1, %rax
	je	.L57
	movq	%rax, %rdx
	movq	%r14, %rsi
	movq	%r13, %rdi
	call	memcpy@PLT
	movq	8(%rbp), %rdx
	jmp	.L57
	.p2align 4,,10
	.p2align 3
.L135:
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L82
	movq	%rcx, 16(%rsp)
	movq	%rsi, 8(%rsp)
	call	memcpy@PLT
	movq	16(%rsp), %rcx
	movq	8(%rsp), %rsi
	movq	8(%rcx), %rax
	jmp	.L82
	.p2align 4,,10
	.p2align 3
.L133:
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L77
	movq	%r14, %rdi
	movq	%rcx, 40(%rsp)
	movq	%rsi, 16(%rsp)
	call	memcpy@PLT
	movq	40(%rsp), %rcx
	movq	16(%rsp), %rsi
	movq	8(%rcx), %rax
	jmp	.L77
	.p2align 4,,10
	.p2align 3
.L68:
	movq	%rdi, %rcx
	movq	24(%rsp), %rdi
	xorl	%edx, %edx
	xorl	%esi, %esi
	leaq	112(%rsp), %r14
.LEHB4:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE4:
	jmp	.L121
	.p2align 4,,10
	.p2align 3
.L101:
	movl	$7, %r14d
	movl	$8, %esi
	jmp	.L48
	.p2align 4,,10
	.p2align 3
.L97:
	movl	$7, %r14d
	movl	$8, %esi
	jmp	.L32
	.p2align 4,,10
	.p2align 3
.L131:
	movq	144(%rsp), %rsi
	movq	%rsi, %rax
	cmpq	$15, %rcx
	jbe	.L65
	cmpq	%r12, %rsi
	jne	.L66
	jmp	.L65
	.p2align 4,,10
	.p2align 3
.L104:
	movl	$15, %esi
	jmp	.L67
.L25:
	leaq	144(%rsp), %rdi
	leal	2(%rax), %esi
	movl	%eax, 8(%rsp)
	movl	$45, %edx
	leaq	160(%rsp), %r12
	movq	%rdi, 24(%rsp)
	movq	%r12, 144(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movl	8(%rsp), %eax
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	movzbl	%al, %edx
	addq	144(%rsp), %rdx
	jmp	.L94
.L41:
	leal	2(%rax), %esi
	leaq	48(%rsp), %rdi
	movl	$45, %edx
	movl	%eax, 16(%rsp)
	leaq	64(%rsp), %r15
	movq	%rdi, 8(%rsp)
	movq	%r15, 48(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movl	16(%rsp), %eax
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	movzbl	%al, %esi
	addq	48(%rsp), %rsi
	jmp	.L93
.L122:
	movl	$3, %r14d
	movl	$4, %esi
	jmp	.L32
.L95:
	movl	$2, %r14d
	movl	$3, %esi
	movl	%r13d, %ebp
	jmp	.L32
.L125:
	movl	$3, %r14d
	movl	$4, %esi
	jmp	.L48
.L99:
	movl	$2, %r14d
	movl	$3, %esi
	movl	%r13d, %ebp
	jmp	.L48
.L123:
	movl	$5, %r14d
	jmp	.L34
.L126:
	movl	$5, %r14d
	jmp	.L50
.L132:
	leaq	.LC1(%rip), %rdi
.LEHB5:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE5:
.L134:
	leaq	.LC1(%rip), %rdi
.LEHB6:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE6:
.L129:
	leaq	.LC1(%rip), %rdi
.LEHB7:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE7:
.L106:
	movq	%rax, %rbx
	jmp	.L91
.L108:
	movq	%rax, %rbx
	jmp	.L89
.L107:
	movq	%rax, %rbx
	jmp	.L90
.L105:
	movq	%rax, %rbx
	jmp	.L92
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA3458:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3458-.LLSDACSB3458
.LLSDACSB3458:
	.uleb128 .LEHB0-.LFB3458
	.uleb128 .LEHE0-.LEHB0
	.uleb128 .L105-.LFB3458
	.uleb128 0
	.uleb128 .LEHB1-.LFB3458
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L106-.LFB3458
	.uleb128 0
	.uleb128 .LEHB2-.LFB3458
	.uleb128 .LEHE2-.LEHB2
	.uleb128 .L107-.LFB3458
	.uleb128 0
	.uleb128 .LEHB3-.LFB3458
	.uleb128 .LEHE3-.LEHB3
	.uleb128 .L108-.LFB3458
	.uleb128 0
	.uleb128 .LEHB4-.LFB3458
	.uleb128 .LEHE4-.LEHB4
	.uleb128 .L107-.LFB3458
	.uleb128 0
	.uleb128 .LEHB5-.LFB3458
	.uleb128 .LEHE5-.LEHB5
	.uleb128 .L107-.LFB3458
	.uleb128 0
	.uleb128 .LEHB6-.LFB3458
	.uleb128 .LEHE6-.LEHB6
	.uleb128 .L108-.LFB3458
	.uleb128 0
	.uleb128 .LEHB7-.LFB3458
	.uleb128 .LEHE7-.LEHB7
	.uleb128 .L106-.LFB3458
	.uleb128 0
.LLSDACSE3458:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3458
	.type	_ZN12_GLOBAL__N_110bogusLayerEii.cold, @function
_ZN12_GLOBAL__N_110bogusLayerEii.cold:
.LFSB3458:
.L89:
	.cfi_def_cfa_offset 272
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	16(%rsp), %rdi
	leaq	112(%rsp), %r14
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L90:
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L91:
	movq	32(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L92:
	movq	8(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	24(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB8:
	call	_Unwind_Resume@PLT
.LEHE8:
	.cfi_endproc
.LFE3458:
	.section	.gcc_except_table
.LLSDAC3458:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3458-.LLSDACSBC3458
.LLSDACSBC3458:
	.uleb128 .LEHB8-.LCOLDB4
	.uleb128 .LEHE8-.LEHB8
	.uleb128 0
	.uleb128 0
.LLSDACSEC3458:
	.section	.text.unlikely
	.text
	.size	_ZN12_GLOBAL__N_110bogusLayerEii, .-_ZN12_GLOBAL__N_110bogusLayerEii
	.section	.text.unlikely
	.size	_ZN12_GLOBAL__N_110bogusLayerEii.cold, .-_ZN12_GLOBAL__N_110bogusLayerEii.cold
.LCOLDE4:
	.text
.LHOTE4:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer17setCircleSegmentsEi
	.type	_ZN19SpriteBatchRenderer17setCircleSegmentsEi, @function
_ZN19SpriteBatchRenderer17setCircleSegmentsEi:
.LFB3463:
	.cfi_startproc
	movl	%esi, %eax
	andl	$1, %eax
	cmpl	$1, %eax
	adcl	$-1, %esi
	testl	%esi, %esi
	jle	.L149
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	subq	$24, %rsp
	.cfi_def_cfa_offset 64
	cmpl	$1024, %esi
	jle	.L139
	cmpl	$1024, 28(%rdi)
	je	.L136
	movss	.LC5(%rip), %xmm0
	movl	$1024, %eax
	movl	$1024, %esi
	movss	%xmm0, 4(%rsp)
.L140:
	movl	%eax, 28(%rdi)
	movq	.LC8(%rip), %rax
	leaq	40(%rdi), %rbx
	leaq	12(%rsp), %r12
	leaq	8(%rsp), %rbp
	movq	%rax, 32(%rdi)
	leal	-2(%rsi), %eax
	leaq	48(%rdi,%rax,8), %r13
	.p2align 4,,10
	.p2align 3
.L141:
	movq	%rbp, %rsi
	movq	%r12, %rdi
	movss	%xmm0, (%rsp)
	addq	$8, %rbx
	call	sincosf@PLT
	movss	12(%rsp), %xmm2
	movss	8(%rsp), %xmm1
	movss	(%rsp), %xmm0
	addss	4(%rsp), %xmm0
	unpcklps	%xmm2, %xmm1
	movlps	%xmm1, -8(%rbx)
	cmpq	%r13, %rbx
	jne	.L141
.L136:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L139:
	.cfi_restore_state
	cmpl	$1, %esi
	je	.L136
	cmpl	%esi, 28(%rdi)
	je	.L136
	pxor	%xmm1, %xmm1
	movsd	.LC6(%rip), %xmm0
	pxor	%xmm4, %xmm4
	movl	%esi, %eax
	cvtsi2sdl	%esi, %xmm1
	divsd	%xmm1, %xmm0
	cvtsd2ss	%xmm0, %xmm4
	pxor	%xmm0, %xmm0
	movss	%xmm4, 4(%rsp)
	addss	%xmm4, %xmm0
	jmp	.L140
	.p2align 4,,10
	.p2align 3
.L149:
	.cfi_def_cfa_offset 8
	.cfi_restore 3
	.cfi_restore 6
	.cfi_restore 12
	.cfi_restore 13
	ret
	.cfi_endproc
.LFE3463:
	.size	_ZN19SpriteBatchRenderer17setCircleSegmentsEi, .-_ZN19SpriteBatchRenderer17setCircleSegmentsEi
	.align 2
	.p2align 4
	.globl	_ZNK19SpriteBatchRenderer12layerInRangeEi
	.type	_ZNK19SpriteBatchRenderer12layerInRangeEi, @function
_ZNK19SpriteBatchRenderer12layerInRangeEi:
.LFB3464:
	.cfi_startproc
	xorl	%eax, %eax
	testl	%esi, %esi
	js	.L152
	cmpl	%esi, 8240(%rdi)
	setg	%al
.L152:
	ret
	.cfi_endproc
.LFE3464:
	.size	_ZNK19SpriteBatchRenderer12layerInRangeEi, .-_ZNK19SpriteBatchRenderer12layerInRangeEi
	.section	.text.unlikely
	.align 2
.LCOLDB9:
	.text
.LHOTB9:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer10clearLayerEi
	.type	_ZN19SpriteBatchRenderer10clearLayerEi, @function
_ZN19SpriteBatchRenderer10clearLayerEi:
.LFB3465:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3465
	movl	8240(%rdi), %edx
	cmpl	$-1, %esi
	je	.L169
	testl	%esi, %esi
	js	.L161
	cmpl	%edx, %esi
	jge	.L161
	movq	8280(%rdi), %rax
	movslq	%esi, %rsi
	movl	$0, (%rax,%rsi,4)
	ret
	.p2align 4,,10
	.p2align 3
.L161:
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$40, %rsp
	.cfi_def_cfa_offset 64
	movq	%rsp, %rbx
	movq	%rbx, %rdi
.LEHB9:
	call	_ZN12_GLOBAL__N_110bogusLayerEii
.LEHE9:
	movq	8(%rsp), %rsi
	movq	(%rsp), %rdi
.LEHB10:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE10:
	movq	(%rsp), %rdi
	leaq	16(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L155
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L155:
	addq	$40, %rsp
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L169:
	.cfi_restore 3
	.cfi_restore 6
	testl	%edx, %edx
	jle	.L167
	movq	8280(%rdi), %rdx
	xorl	%eax, %eax
	.p2align 4,,10
	.p2align 3
.L159:
	movl	$0, (%rdx,%rax,4)
	addq	$1, %rax
	cmpl	%eax, 8240(%rdi)
	jg	.L159
	ret
	.p2align 4,,10
	.p2align 3
.L167:
	ret
.L164:
	.cfi_def_cfa_offset 64
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	%rax, %rbp
	jmp	.L163
	.section	.gcc_except_table
.LLSDA3465:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3465-.LLSDACSB3465
.LLSDACSB3465:
	.uleb128 .LEHB9-.LFB3465
	.uleb128 .LEHE9-.LEHB9
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB10-.LFB3465
	.uleb128 .LEHE10-.LEHB10
	.uleb128 .L164-.LFB3465
	.uleb128 0
.LLSDACSE3465:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3465
	.type	_ZN19SpriteBatchRenderer10clearLayerEi.cold, @function
_ZN19SpriteBatchRenderer10clearLayerEi.cold:
.LFSB3465:
.L163:
	.cfi_def_cfa_offset 64
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbp, %rdi
.LEHB11:
	call	_Unwind_Resume@PLT
.LEHE11:
	.cfi_endproc
.LFE3465:
	.section	.gcc_except_table
.LLSDAC3465:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3465-.LLSDACSBC3465
.LLSDACSBC3465:
	.uleb128 .LEHB11-.LCOLDB9
	.uleb128 .LEHE11-.LEHB11
	.uleb128 0
	.uleb128 0
.LLSDACSEC3465:
	.section	.text.unlikely
	.text
	.size	_ZN19SpriteBatchRenderer10clearLayerEi, .-_ZN19SpriteBatchRenderer10clearLayerEi
	.section	.text.unlikely
	.size	_ZN19SpriteBatchRenderer10clearLayerEi.cold, .-_ZN19SpriteBatchRenderer10clearLayerEi.cold
.LCOLDE9:
	.text
.LHOTE9:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer12clearTextureEv
	.type	_ZN19SpriteBatchRenderer12clearTextureEv, @function
_ZN19SpriteBatchRenderer12clearTextureEv:
.LFB3466:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	8232(%rdi), %rbx
	movq	$0, 8232(%rdi)
	testq	%rbx, %rbx
	je	.L170
	movq	(%rbx), %rax
	leaq	_ZN14CollageTextureD0Ev(%rip), %rdx
	movq	8(%rax), %rax
	cmpq	%rdx, %rax
	jne	.L172
	movq	72(%rbx), %rdi
	leaq	16+_ZTV14CollageTexture(%rip), %rax
	movq	%rax, (%rbx)
	testq	%rdi, %rdi
	je	.L173
	call	_ZdaPv@PLT
.L173:
	movq	%rbx, %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movq	%rbx, %rdi
	movl	$96, %esi
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L170:
	.cfi_restore_state
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L172:
	.cfi_restore_state
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	*%rax
	.cfi_endproc
.LFE3466:
	.size	_ZN19SpriteBatchRenderer12clearTextureEv, .-_ZN19SpriteBatchRenderer12clearTextureEv
	.section	.text.unlikely
	.align 2
.LCOLDB10:
	.text
.LHOTB10:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer14allocateLayersEiiii
	.type	_ZN19SpriteBatchRenderer14allocateLayersEiiii, @function
_ZN19SpriteBatchRenderer14allocateLayersEiiii:
.LFB3462:
	.cfi_startproc
	movd	%edx, %xmm1
	movd	%r8d, %xmm2
	movd	%esi, %xmm0
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	movd	%ecx, %xmm3
	punpckldq	%xmm2, %xmm1
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	punpckldq	%xmm3, %xmm0
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdi, %rbx
	punpcklqdq	%xmm1, %xmm0
	movups	%xmm0, 8240(%rdi)
	movq	8256(%rdi), %rdi
	movq	$0, 8256(%rbx)
	testq	%rdi, %rdi
	je	.L179
	call	_ZdaPv@PLT
.L179:
	movq	8264(%rbx), %rdi
	movq	$0, 8264(%rbx)
	testq	%rdi, %rdi
	je	.L180
	call	_ZdaPv@PLT
.L180:
	movq	8272(%rbx), %rdi
	movq	$0, 8272(%rbx)
	testq	%rdi, %rdi
	je	.L181
	call	_ZdaPv@PLT
.L181:
	movq	8280(%rbx), %rdi
	movq	$0, 8280(%rbx)
	testq	%rdi, %rdi
	je	.L182
	call	_ZdaPv@PLT
.L182:
	movslq	8248(%rbx), %rax
	movslq	8240(%rbx), %rbp
	movabsq	$2305843009213693950, %rdx
	imulq	%rax, %rbp
	leaq	0(%rbp,%rbp,8), %rdi
	leaq	(%rdi,%rdi), %rax
	cmpq	%rax, %rdx
	jb	.L183
	salq	$3, %rdi
	call	_Znam@PLT
	movq	8256(%rbx), %rdi
	movq	%rax, 8256(%rbx)
	testq	%rdi, %rdi
	je	.L184
	call	_ZdaPv@PLT
.L184:
	movabsq	$2305843009213693950, %rdx
	leaq	(%rbp,%rbp), %r12
	leaq	(%r12,%rbp), %rdi
	leaq	0(,%rdi,4), %rax
	cmpq	%rax, %rdx
	jb	.L183
	salq	$4, %rdi
	call	_Znam@PLT
	movq	8264(%rbx), %rdi
	movq	%rax, 8264(%rbx)
	testq	%rdi, %rdi
	je	.L186
	call	_ZdaPv@PLT
.L186:
	leaq	(%r12,%rbp), %rdi
	salq	$3, %rdi
	call	_Znam@PLT
	movq	8272(%rbx), %rdi
	movq	%rax, 8272(%rbx)
	testq	%rdi, %rdi
	je	.L187
	call	_ZdaPv@PLT
.L187:
	movslq	8240(%rbx), %rbp
	movabsq	$2305843009213693950, %rax
	cmpq	%rbp, %rax
	jb	.L183
	leaq	0(,%rbp,4), %r12
	movq	%r12, %rdi
	call	_Znam@PLT
	movq	%rax, %rcx
	testq	%rbp, %rbp
	je	.L188
	movq	%r12, %rdx
	xorl	%esi, %esi
	movq	%rax, %rdi
	call	memset@PLT
	movq	%rax, %rcx
.L188:
	movq	8280(%rbx), %rdi
	movq	%rcx, 8280(%rbx)
	testq	%rdi, %rdi
	je	.L189
	call	_ZdaPv@PLT
.L189:
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	jmp	_ZN19SpriteBatchRenderer12clearTextureEv
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.type	_ZN19SpriteBatchRenderer14allocateLayersEiiii.cold, @function
_ZN19SpriteBatchRenderer14allocateLayersEiiii.cold:
.LFSB3462:
.L183:
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	.cfi_offset 6, -24
	.cfi_offset 12, -16
	call	__cxa_throw_bad_array_new_length@PLT
	.cfi_endproc
.LFE3462:
	.text
	.size	_ZN19SpriteBatchRenderer14allocateLayersEiiii, .-_ZN19SpriteBatchRenderer14allocateLayersEiiii
	.section	.text.unlikely
	.size	_ZN19SpriteBatchRenderer14allocateLayersEiiii.cold, .-_ZN19SpriteBatchRenderer14allocateLayersEiiii.cold
.LCOLDE10:
	.text
.LHOTE10:
	.section	.text.unlikely
	.align 2
.LCOLDB14:
	.text
.LHOTB14:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRendererC2Eiiii
	.type	_ZN19SpriteBatchRendererC2Eiiii, @function
_ZN19SpriteBatchRendererC2Eiiii:
.LFB3460:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3460
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movl	%ecx, %r9d
	xorl	%eax, %eax
	movl	$1024, %ecx
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rdi, %rbx
	leaq	32(%rdi), %rdi
	pxor	%xmm0, %xmm0
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	movdqa	.LC11(%rip), %xmm1
	movl	$-1, -32(%rdi)
	movq	$0, -28(%rdi)
	movups	%xmm1, -20(%rdi)
	movl	$0, -4(%rdi)
	rep stosq
	movups	%xmm0, 8240(%rbx)
	movl	%r9d, %ecx
	movq	%rbx, %rdi
	movq	$0, 8224(%rbx)
	pxor	%xmm0, %xmm0
	movq	$0, 8232(%rbx)
	movl	$0, 8288(%rbx)
	movups	%xmm0, 8256(%rbx)
	movups	%xmm0, 8272(%rbx)
.LEHB12:
	call	_ZN19SpriteBatchRenderer14allocateLayersEiiii
.LEHE12:
	movq	%rbx, %rdi
	movl	$22, %esi
	call	_ZN19SpriteBatchRenderer17setCircleSegmentsEi
	movdqa	.LC11(%rip), %xmm2
	movl	$-1, (%rbx)
	movups	%xmm2, 12(%rbx)
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
.L227:
	.cfi_restore_state
	movq	%rax, %rbp
	jmp	.L219
	.section	.gcc_except_table
.LLSDA3460:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3460-.LLSDACSB3460
.LLSDACSB3460:
	.uleb128 .LEHB12-.LFB3460
	.uleb128 .LEHE12-.LEHB12
	.uleb128 .L227-.LFB3460
	.uleb128 0
.LLSDACSE3460:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3460
	.type	_ZN19SpriteBatchRendererC2Eiiii.cold, @function
_ZN19SpriteBatchRendererC2Eiiii.cold:
.LFSB3460:
.L219:
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	8280(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L220
	call	_ZdaPv@PLT
.L220:
	movq	8272(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L221
	call	_ZdaPv@PLT
.L221:
	movq	8264(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L222
	call	_ZdaPv@PLT
.L222:
	movq	8256(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L223
	call	_ZdaPv@PLT
.L223:
	movq	8232(%rbx), %rbx
	testq	%rbx, %rbx
	je	.L224
	movq	(%rbx), %rax
	leaq	_ZN14CollageTextureD0Ev(%rip), %rdx
	movq	8(%rax), %rax
	cmpq	%rdx, %rax
	jne	.L225
	movq	72(%rbx), %rdi
	leaq	16+_ZTV14CollageTexture(%rip), %rax
	movq	%rax, (%rbx)
	testq	%rdi, %rdi
	je	.L226
	call	_ZdaPv@PLT
.L226:
	movq	%rbx, %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movl	$96, %esi
	movq	%rbx, %rdi
	call	_ZdlPvm@PLT
.L224:
	movq	%rbp, %rdi
.LEHB13:
	call	_Unwind_Resume@PLT
.LEHE13:
.L225:
	movq	%rbx, %rdi
	call	*%rax
	jmp	.L224
	.cfi_endproc
.LFE3460:
	.section	.gcc_except_table
.LLSDAC3460:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3460-.LLSDACSBC3460
.LLSDACSBC3460:
	.uleb128 .LEHB13-.LCOLDB14
	.uleb128 .LEHE13-.LEHB13
	.uleb128 0
	.uleb128 0
.LLSDACSEC3460:
	.section	.text.unlikely
	.text
	.size	_ZN19SpriteBatchRendererC2Eiiii, .-_ZN19SpriteBatchRendererC2Eiiii
	.section	.text.unlikely
	.size	_ZN19SpriteBatchRendererC2Eiiii.cold, .-_ZN19SpriteBatchRendererC2Eiiii.cold
.LCOLDE14:
	.text
.LHOTE14:
	.globl	_ZN19SpriteBatchRendererC1Eiiii
	.set	_ZN19SpriteBatchRendererC1Eiiii,_ZN19SpriteBatchRendererC2Eiiii
	.section	.rodata.str1.1
.LC15:
	.string	"RENDER ERROR: Sheet of "
.LC16:
	.string	" pixels cannot hold tiles of "
.LC17:
	.string	" pixels!"
	.section	.text.unlikely
	.align 2
.LCOLDB25:
	.text
.LHOTB25:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer13allocateSheetEii
	.type	_ZN19SpriteBatchRenderer13allocateSheetEii, @function
_ZN19SpriteBatchRenderer13allocateSheetEii:
.LFB3467:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3467
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$248, %rsp
	.cfi_def_cfa_offset 304
	cmpq	$0, 8232(%rdi)
	jne	.L366
	movl	8252(%rdi), %ecx
	movq	%rdi, %rbx
	movl	%esi, %ebp
	testl	%esi, %esi
	jle	.L252
	testl	%ecx, %ecx
	jle	.L252
	cmpl	%ecx, %esi
	jl	.L252
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	movl	%esi, %eax
	movl	%edx, %r13d
	cvtsi2ssl	%ecx, %xmm0
	cltd
	cvtsi2ssl	%esi, %xmm1
	idivl	%ecx
	divss	%xmm1, %xmm0
	movss	.LC18(%rip), %xmm1
	movl	%eax, 8288(%rdi)
	mulss	%xmm0, %xmm1
	unpcklps	%xmm1, %xmm0
	movlps	%xmm0, 8224(%rdi)
	movl	$96, %edi
.LEHB14:
	call	_Znwm@PLT
	movl	$12, %ecx
	movq	8232(%rbx), %r12
	movq	%rax, %r9
	xorl	%eax, %eax
	movq	%r9, %rdi
	movq	%r9, 8232(%rbx)
	rep stosq
	movabsq	$27522150436321, %rax
	movq	%rax, 12(%r9)
	movq	.LC19(%rip), %rax
	movq	%rax, 20(%r9)
	leaq	16+_ZTV14CollageTexture(%rip), %rax
	movq	%rax, (%r9)
	testq	%r12, %r12
	je	.L322
	movq	(%r12), %rdx
	leaq	_ZN14CollageTextureD0Ev(%rip), %rcx
	movq	8(%rdx), %rdx
	cmpq	%rcx, %rdx
	jne	.L323
	movq	72(%r12), %rdi
	movq	%rax, (%r12)
	testq	%rdi, %rdi
	je	.L324
	call	_ZdaPv@PLT
.L324:
	movq	%r12, %rdi
	call	_ZN2tk7TextureD2Ev@PLT
	movl	$96, %esi
	movq	%r12, %rdi
	call	_ZdlPvm@PLT
	movq	8232(%rbx), %r9
.L322:
	addq	$248, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movl	%r13d, %r8d
	movl	%ebp, %edx
	movl	%ebp, %esi
	popq	%rbx
	.cfi_def_cfa_offset 48
	movl	$6408, %ecx
	popq	%rbp
	.cfi_def_cfa_offset 40
	movq	%r9, %rdi
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	jmp	_ZN14CollageTexture14allocateCanvasEiiii@PLT
.LEHE14:
	.p2align 4,,10
	.p2align 3
.L252:
	.cfi_restore_state
	movl	%ecx, %r15d
	movl	%ecx, %r13d
	shrl	$31, %r15d
	negl	%r13d
	cmovs	%ecx, %r13d
	cmpl	$9, %r13d
	jbe	.L256
	cmpl	$99, %r13d
	jbe	.L257
	cmpl	$999, %r13d
	jbe	.L333
	movl	%r13d, %ebx
	cmpl	$9999, %r13d
	jbe	.L367
	movl	$5, %esi
	cmpq	$99999, %rbx
	jbe	.L265
	cmpq	$999999, %rbx
	jbe	.L368
	movl	$6, %r14d
	movl	$7, %esi
	cmpq	$9999999, %rbx
	jbe	.L264
	cmpq	$99999999, %rbx
	jbe	.L335
	cmpq	$999999999, %rbx
	jbe	.L336
	movl	$9, %r14d
.L266:
	leaq	144(%rsp), %rax
	leal	1(%r14,%r15), %esi
	movl	$45, %edx
	movq	%rax, %rdi
	leaq	160(%rsp), %r12
	movq	%rax, 8(%rsp)
	movq	%r12, 144(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movzbl	%r15b, %eax
	addq	144(%rsp), %rax
.L262:
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	jmp	.L269
	.p2align 4,,10
	.p2align 3
.L369:
	movl	%ebx, %ebx
.L269:
	imulq	$1374389535, %rbx, %rbx
	movl	%r13d, %edx
	movl	%r14d, %edi
	shrq	$37, %rbx
	imull	$100, %ebx, %esi
	subl	%esi, %edx
	movl	%r13d, %esi
	movl	%ebx, %r13d
	addl	%edx, %edx
	leal	1(%rdx), %r8d
	movzbl	(%rcx,%rdx), %edx
	movzbl	(%rcx,%r8), %r8d
	movb	%r8b, (%rax,%rdi)
	leal	-1(%r14), %edi
	subl	$2, %r14d
	movb	%dl, (%rax,%rdi)
	cmpl	$9999, %esi
	ja	.L369
	cmpl	$999, %esi
	jbe	.L268
.L332:
	addl	%r13d, %r13d
	leal	1(%r13), %edx
	movzbl	(%rcx,%r13), %r13d
	movzbl	(%rcx,%rdx), %edx
	movb	%dl, 1(%rax)
.L270:
	movl	%ebp, %r14d
	movl	%ebp, %ebx
	movb	%r13b, (%rax)
	shrl	$31, %r14d
	negl	%ebx
	cmovs	%ebp, %ebx
	cmpl	$9, %ebx
	jbe	.L272
	cmpl	$99, %ebx
	jbe	.L273
	cmpl	$999, %ebx
	jbe	.L337
	movl	%ebx, %r13d
	cmpl	$9999, %ebx
	jbe	.L370
	movl	$5, %eax
	cmpq	$99999, %r13
	jbe	.L281
	cmpq	$999999, %r13
	jbe	.L371
	movl	$6, %ebp
	movl	$7, %eax
	cmpq	$9999999, %r13
	jbe	.L280
	cmpq	$99999999, %r13
	jbe	.L339
	cmpq	$999999999, %r13
	jbe	.L340
	movl	$9, %ebp
.L282:
	leaq	48(%rsp), %rdi
	leal	1(%rbp,%r14), %esi
	movl	$45, %edx
	leaq	64(%rsp), %r15
	movq	%rdi, (%rsp)
	movq	%r15, 48(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movzbl	%r14b, %esi
	addq	48(%rsp), %rsi
.L278:
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	jmp	.L285
	.p2align 4,,10
	.p2align 3
.L372:
	movl	%ebx, %r13d
.L285:
	imulq	$1374389535, %r13, %rdx
	movl	%ebx, %eax
	shrq	$37, %rdx
	imull	$100, %edx, %edi
	subl	%edi, %eax
	movl	%ebx, %edi
	movl	%edx, %ebx
	movl	%ebp, %edx
	addl	%eax, %eax
	leal	1(%rax), %r8d
	movzbl	(%rcx,%rax), %eax
	movzbl	(%rcx,%r8), %r8d
	movb	%r8b, (%rsi,%rdx)
	leal	-1(%rbp), %edx
	subl	$2, %ebp
	movb	%al, (%rsi,%rdx)
	cmpl	$9999, %edi
	ja	.L372
	cmpl	$999, %edi
	jbe	.L284
.L331:
	addl	%ebx, %ebx
	leal	1(%rbx), %eax
	movzbl	(%rcx,%rbx), %ebx
	movzbl	(%rcx,%rax), %eax
	movb	%al, 1(%rsi)
.L286:
	movb	%bl, (%rsi)
	movq	(%rsp), %rdi
	movl	$23, %r8d
	xorl	%edx, %edx
	leaq	.LC15(%rip), %rcx
	xorl	%esi, %esi
.LEHB15:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE15:
	leaq	96(%rsp), %r13
	movq	%rax, %rbx
	movq	%r13, 80(%rsp)
	movq	(%rax), %rax
	leaq	16(%rbx), %rbp
	movq	8(%rbx), %rdx
	cmpq	%rbp, %rax
	je	.L373
	movq	%rax, 80(%rsp)
	movq	16(%rbx), %rax
	movq	%rax, 96(%rsp)
.L289:
	movabsq	$4611686018427387903, %rax
	movq	%rdx, 88(%rsp)
	subq	%rdx, %rax
	movq	%rbp, (%rbx)
	cmpq	$28, %rax
	leaq	80(%rsp), %rax
	movq	$0, 8(%rbx)
	movb	$0, 16(%rbx)
	movq	%rax, 16(%rsp)
	jbe	.L374
	movl	$29, %edx
	leaq	.LC16(%rip), %rsi
	movq	%rax, %rdi
.LEHB16:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE16:
	leaq	128(%rsp), %rbp
	movq	%rax, %rbx
	movq	%rbp, 112(%rsp)
	movq	(%rax), %rax
	leaq	16(%rbx), %r14
	movq	8(%rbx), %r8
	cmpq	%r14, %rax
	je	.L375
	movq	%rax, 112(%rsp)
	movq	16(%rbx), %rax
	movq	%rax, 128(%rsp)
.L294:
	movq	%r14, (%rbx)
	movq	112(%rsp), %rdi
	movq	$0, 8(%rbx)
	movq	152(%rsp), %rdx
	movq	%r8, 120(%rsp)
	movb	$0, 16(%rbx)
	leaq	(%r8,%rdx), %rcx
	cmpq	%rbp, %rdi
	je	.L376
	movq	144(%rsp), %rax
	movq	%rax, %rsi
	cmpq	%rcx, 128(%rsp)
	jnb	.L297
	cmpq	%r12, %rax
	je	.L342
.L298:
	movq	160(%rsp), %rsi
.L299:
	cmpq	%rcx, %rsi
	jnb	.L300
	movq	%rax, %rsi
.L297:
	movabsq	$4611686018427387903, %rax
	leaq	112(%rsp), %rbx
	subq	%r8, %rax
	cmpq	%rdx, %rax
	jb	.L377
	movq	%rbx, %rdi
.LEHB17:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE17:
.L365:
	leaq	192(%rsp), %r14
	leaq	16(%rax), %rcx
	movq	%rax, %rbx
	movq	%r14, 176(%rsp)
	movq	(%rax), %rdx
	movq	8(%rax), %rax
	cmpq	%rcx, %rdx
	je	.L378
	movq	%rdx, 176(%rsp)
	movq	16(%rbx), %rdx
	movq	%rdx, 192(%rsp)
.L309:
	movq	%rax, 184(%rsp)
	movabsq	$4611686018427387903, %rax
	movq	$0, 8(%rbx)
	movb	$0, 16(%rbx)
	subq	184(%rsp), %rax
	cmpq	$7, %rax
	leaq	176(%rsp), %rax
	movq	%rcx, (%rbx)
	movq	%rax, 24(%rsp)
	jbe	.L379
	movl	$8, %edx
	leaq	.LC17(%rip), %rsi
	movq	%rax, %rdi
.LEHB18:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE18:
	leaq	224(%rsp), %rbx
	leaq	16(%rax), %rsi
	movq	%rax, %rcx
	movq	%rbx, 208(%rsp)
	movq	(%rax), %rdx
	movq	8(%rax), %rax
	cmpq	%rsi, %rdx
	je	.L380
	movq	%rdx, 208(%rsp)
	movq	16(%rcx), %rdx
	movq	%rdx, 224(%rsp)
.L314:
	movq	%rax, 216(%rsp)
	movq	%rsi, (%rcx)
	movb	$0, 16(%rcx)
	movq	208(%rsp), %rdi
	movq	$0, 8(%rcx)
	movq	216(%rsp), %rsi
.LEHB19:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE19:
	movq	208(%rsp), %rdi
	cmpq	%rbx, %rdi
	je	.L316
	movq	224(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L316:
	movq	176(%rsp), %rdi
	cmpq	%r14, %rdi
	je	.L317
	movq	192(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L317:
	movq	112(%rsp), %rdi
	cmpq	%rbp, %rdi
	je	.L318
	movq	128(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L318:
	movq	80(%rsp), %rdi
	cmpq	%r13, %rdi
	je	.L319
	movq	96(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L319:
	movq	48(%rsp), %rdi
	cmpq	%r15, %rdi
	je	.L320
	movq	64(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L320:
	movq	144(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L248
	movq	160(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L248:
	addq	$248, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L366:
	.cfi_restore_state
	leaq	208(%rsp), %rbp
	leaq	176(%rsp), %rsi
	xorl	%edx, %edx
	movq	$79, 176(%rsp)
	movq	%rbp, %rdi
	leaq	224(%rsp), %rbx
	movq	%rbx, 208(%rsp)
.LEHB20:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE20:
	movq	176(%rsp), %rdx
	movdqa	.LC20(%rip), %xmm0
	movq	%rax, 208(%rsp)
	movq	%rdx, 224(%rsp)
	movups	%xmm0, (%rax)
	movdqa	.LC21(%rip), %xmm0
	movups	%xmm0, 16(%rax)
	movdqa	.LC22(%rip), %xmm0
	movups	%xmm0, 32(%rax)
	movdqa	.LC23(%rip), %xmm0
	movups	%xmm0, 48(%rax)
	movdqa	.LC24(%rip), %xmm0
	movups	%xmm0, 63(%rax)
	movq	%rdx, 216(%rsp)
	movb	$0, (%rax,%rdx)
	movq	216(%rsp), %rsi
	movq	208(%rsp), %rdi
.LEHB21:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE21:
	movq	208(%rsp), %rdi
	cmpq	%rbx, %rdi
	je	.L248
	movq	224(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L248
	.p2align 4,,10
	.p2align 3
.L336:
	movl	$9, %esi
.L265:
	leal	-1(%rsi), %r14d
.L264:
	leaq	144(%rsp), %rdi
	leaq	160(%rsp), %r12
	addl	%r15d, %esi
	movl	$45, %edx
	movq	%rdi, 8(%rsp)
	movq	%r12, 144(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movzbl	%r15b, %eax
	addq	144(%rsp), %rax
	jmp	.L262
	.p2align 4,,10
	.p2align 3
.L340:
	movl	$9, %eax
.L281:
	leal	-1(%rax), %ebp
.L280:
	leaq	48(%rsp), %rdi
	leal	(%rax,%r14), %esi
	movl	$45, %edx
	leaq	64(%rsp), %r15
	movq	%rdi, (%rsp)
	movq	%r15, 48(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movzbl	%r14b, %esi
	addq	48(%rsp), %rsi
	jmp	.L278
.L272:
	leaq	48(%rsp), %rdi
	leal	1(%r14), %esi
	movl	$45, %edx
	leaq	64(%rsp), %r15
	movq	%rdi, (%rsp)
	movq	%r15, 48(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movzbl	%r14b, %esi
	addq	48(%rsp), %rsi
	.p2align 4,,10
	.p2align 3
.L284:
	addl	$48, %ebx
	jmp	.L286
.L256:
	leaq	144(%rsp), %rdi
	leal	1(%r15), %esi
	movl	$45, %edx
	leaq	160(%rsp), %r12
	movq	%rdi, 8(%rsp)
	movq	%r12, 144(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movzbl	%r15b, %eax
	addq	144(%rsp), %rax
	.p2align 4,,10
	.p2align 3
.L268:
	addl	$48, %r13d
	jmp	.L270
	.p2align 4,,10
	.p2align 3
.L300:
	movq	%rdi, %rcx
	movq	8(%rsp), %rdi
	xorl	%edx, %edx
	xorl	%esi, %esi
	leaq	112(%rsp), %rbx
.LEHB22:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE22:
	jmp	.L365
	.p2align 4,,10
	.p2align 3
.L375:
	movq	%r8, %rdx
	addq	$1, %rdx
	je	.L294
	movq	%r14, %rsi
	movq	%rbp, %rdi
	call	memcpy@PLT
	movq	8(%rbx), %r8
	jmp	.L294
	.p2align 4,,10
	.p2align 3
.L373:
	movq	%rdx, %rax
	addq	$1, %rax
	je	.L289
	movq	%rax, %rdx
	movq	%rbp, %rsi
	movq	%r13, %rdi
	call	memcpy@PLT
	movq	8(%rbx), %rdx
	jmp	.L289
	.p2align 4,,10
	.p2align 3
.L380:
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L314
	movq	%rbx, %rdi
	movq	%rcx, 40(%rsp)
	movq	%rsi, 32(%rsp)
	call	memcpy@PLT
	movq	40(%rsp), %rcx
	movq	32(%rsp), %rsi
	movq	8(%rcx), %rax
	jmp	.L314
	.p2align 4,,10
	.p2align 3
.L378:
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L309
	movq	%rcx, %rsi
	movq	%r14, %rdi
	movq	%rcx, 24(%rsp)
	call	memcpy@PLT
	movq	8(%rbx), %rax
	movq	24(%rsp), %rcx
	jmp	.L309
	.p2align 4,,10
	.p2align 3
.L339:
	movl	$7, %ebp
	movl	$8, %eax
	jmp	.L280
	.p2align 4,,10
	.p2align 3
.L335:
	movl	$7, %r14d
	movl	$8, %esi
	jmp	.L264
	.p2align 4,,10
	.p2align 3
.L376:
	movq	144(%rsp), %rsi
	movq	%rsi, %rax
	cmpq	$15, %rcx
	jbe	.L297
	cmpq	%r12, %rsi
	jne	.L298
	jmp	.L297
	.p2align 4,,10
	.p2align 3
.L342:
	movl	$15, %esi
	jmp	.L299
.L323:
	movq	%r12, %rdi
	call	*%rdx
	movq	8232(%rbx), %r9
	jmp	.L322
.L273:
	leaq	48(%rsp), %rdi
	leal	2(%r14), %esi
	movl	$45, %edx
	leaq	64(%rsp), %r15
	movq	%rdi, (%rsp)
	movq	%r15, 48(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movzbl	%r14b, %esi
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	addq	48(%rsp), %rsi
	jmp	.L331
.L257:
	leaq	144(%rsp), %rdi
	leal	2(%r15), %esi
	movl	$45, %edx
	leaq	160(%rsp), %r12
	movq	%rdi, 8(%rsp)
	movq	%r12, 144(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movzbl	%r15b, %eax
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	addq	144(%rsp), %rax
	jmp	.L332
.L333:
	movl	$2, %r14d
	movl	$3, %esi
	movl	%r13d, %ebx
	jmp	.L264
.L367:
	movl	$3, %r14d
	movl	$4, %esi
	jmp	.L264
.L337:
	movl	$2, %ebp
	movl	$3, %eax
	movl	%ebx, %r13d
	jmp	.L280
.L370:
	movl	$3, %ebp
	movl	$4, %eax
	jmp	.L280
.L368:
	movl	$5, %r14d
	jmp	.L266
.L371:
	movl	$5, %ebp
	jmp	.L282
.L379:
	leaq	.LC1(%rip), %rdi
.LEHB23:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE23:
.L374:
	leaq	.LC1(%rip), %rdi
.LEHB24:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE24:
.L377:
	leaq	.LC1(%rip), %rdi
.LEHB25:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE25:
.L348:
	movq	%rax, %rbx
	jmp	.L326
.L345:
	movq	%rax, %rbx
	jmp	.L329
.L343:
	movq	%rax, %rbx
	jmp	.L325
.L347:
	movq	%rax, %rbx
	jmp	.L327
.L344:
	movq	%rax, %rbx
	jmp	.L330
.L346:
	movq	%rax, %rbp
	jmp	.L328
	.section	.gcc_except_table
.LLSDA3467:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3467-.LLSDACSB3467
.LLSDACSB3467:
	.uleb128 .LEHB14-.LFB3467
	.uleb128 .LEHE14-.LEHB14
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB15-.LFB3467
	.uleb128 .LEHE15-.LEHB15
	.uleb128 .L344-.LFB3467
	.uleb128 0
	.uleb128 .LEHB16-.LFB3467
	.uleb128 .LEHE16-.LEHB16
	.uleb128 .L345-.LFB3467
	.uleb128 0
	.uleb128 .LEHB17-.LFB3467
	.uleb128 .LEHE17-.LEHB17
	.uleb128 .L346-.LFB3467
	.uleb128 0
	.uleb128 .LEHB18-.LFB3467
	.uleb128 .LEHE18-.LEHB18
	.uleb128 .L347-.LFB3467
	.uleb128 0
	.uleb128 .LEHB19-.LFB3467
	.uleb128 .LEHE19-.LEHB19
	.uleb128 .L348-.LFB3467
	.uleb128 0
	.uleb128 .LEHB20-.LFB3467
	.uleb128 .LEHE20-.LEHB20
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB21-.LFB3467
	.uleb128 .LEHE21-.LEHB21
	.uleb128 .L343-.LFB3467
	.uleb128 0
	.uleb128 .LEHB22-.LFB3467
	.uleb128 .LEHE22-.LEHB22
	.uleb128 .L346-.LFB3467
	.uleb128 0
	.uleb128 .LEHB23-.LFB3467
	.uleb128 .LEHE23-.LEHB23
	.uleb128 .L347-.LFB3467
	.uleb128 0
	.uleb128 .LEHB24-.LFB3467
	.uleb128 .LEHE24-.LEHB24
	.uleb128 .L345-.LFB3467
	.uleb128 0
	.uleb128 .LEHB25-.LFB3467
	.uleb128 .LEHE25-.LEHB25
	.uleb128 .L346-.LFB3467
	.uleb128 0
.LLSDACSE3467:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3467
	.type	_ZN19SpriteBatchRenderer13allocateSheetEii.cold, @function
_ZN19SpriteBatchRenderer13allocateSheetEii.cold:
.LFSB3467:
.L326:
	.cfi_def_cfa_offset 304
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	leaq	208(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L327:
	movq	24(%rsp), %rdi
	movq	%rbx, %rbp
	leaq	112(%rsp), %rbx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L328:
	movq	%rbx, %rdi
	movq	%rbp, %rbx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L329:
	movq	16(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L330:
	movq	(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	8(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB26:
	call	_Unwind_Resume@PLT
.L325:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE26:
	.cfi_endproc
.LFE3467:
	.section	.gcc_except_table
.LLSDAC3467:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3467-.LLSDACSBC3467
.LLSDACSBC3467:
	.uleb128 .LEHB26-.LCOLDB25
	.uleb128 .LEHE26-.LEHB26
	.uleb128 0
	.uleb128 0
.LLSDACSEC3467:
	.section	.text.unlikely
	.text
	.size	_ZN19SpriteBatchRenderer13allocateSheetEii, .-_ZN19SpriteBatchRenderer13allocateSheetEii
	.section	.text.unlikely
	.size	_ZN19SpriteBatchRenderer13allocateSheetEii.cold, .-_ZN19SpriteBatchRenderer13allocateSheetEii.cold
.LCOLDE25:
	.text
.LHOTE25:
	.section	.text.unlikely
	.align 2
.LCOLDB28:
	.text
.LHOTB28:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii
	.type	_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii, @function
_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii:
.LFB3480:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3480
	movq	8232(%rdi), %rdi
	testq	%rdi, %rdi
	je	.L390
	movq	%rsi, %rax
	movl	%edx, %esi
	movl	%ecx, %edx
	movq	%rax, %rcx
.LEHB27:
	jmp	_ZN14CollageTexture14pasteImageFileEiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
	.p2align 4,,10
	.p2align 3
.L390:
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	xorl	%edx, %edx
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$56, %rsp
	.cfi_def_cfa_offset 80
	leaq	16(%rsp), %rbp
	leaq	8(%rsp), %rsi
	movq	$32, 8(%rsp)
	movq	%rbp, %rdi
	leaq	32(%rsp), %rbx
	movq	%rbx, 16(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE27:
	movq	8(%rsp), %rdx
	movdqa	.LC26(%rip), %xmm0
	movq	%rax, 16(%rsp)
	movq	%rdx, 32(%rsp)
	movups	%xmm0, (%rax)
	movdqa	.LC27(%rip), %xmm0
	movq	%rdx, 24(%rsp)
	movups	%xmm0, 16(%rax)
	movq	16(%rsp), %rax
	movb	$0, (%rax,%rdx)
	movq	24(%rsp), %rsi
	movq	16(%rsp), %rdi
.LEHB28:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE28:
	movq	16(%rsp), %rdi
	cmpq	%rbx, %rdi
	je	.L381
	movq	32(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L381:
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
.L386:
	.cfi_restore_state
	movq	%rax, %rbx
	jmp	.L385
	.section	.gcc_except_table
.LLSDA3480:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3480-.LLSDACSB3480
.LLSDACSB3480:
	.uleb128 .LEHB27-.LFB3480
	.uleb128 .LEHE27-.LEHB27
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB28-.LFB3480
	.uleb128 .LEHE28-.LEHB28
	.uleb128 .L386-.LFB3480
	.uleb128 0
.LLSDACSE3480:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3480
	.type	_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii.cold, @function
_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii.cold:
.LFSB3480:
.L385:
	.cfi_def_cfa_offset 80
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB29:
	call	_Unwind_Resume@PLT
.LEHE29:
	.cfi_endproc
.LFE3480:
	.section	.gcc_except_table
.LLSDAC3480:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3480-.LLSDACSBC3480
.LLSDACSBC3480:
	.uleb128 .LEHB29-.LCOLDB28
	.uleb128 .LEHE29-.LEHB29
	.uleb128 0
	.uleb128 0
.LLSDACSEC3480:
	.section	.text.unlikely
	.text
	.size	_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii, .-_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii
	.section	.text.unlikely
	.size	_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii.cold, .-_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii.cold
.LCOLDE28:
	.text
.LHOTE28:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer9loadSheetERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii
	.type	_ZN19SpriteBatchRenderer9loadSheetERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii, @function
_ZN19SpriteBatchRenderer9loadSheetERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii:
.LFB3481:
	.cfi_startproc
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	movl	%ecx, %r13d
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	movq	%rsi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	movl	%edx, %ebp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rdi, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 48
	call	_ZN19SpriteBatchRenderer12clearTextureEv
	movl	8240(%rbx), %eax
	testl	%eax, %eax
	jle	.L392
	movq	8280(%rbx), %rdi
	xorl	%eax, %eax
	.p2align 4,,10
	.p2align 3
.L393:
	movl	$0, (%rdi,%rax,4)
	addq	$1, %rax
	cmpl	%eax, 8240(%rbx)
	jg	.L393
.L392:
	movl	%r13d, %edx
	movl	%ebp, %esi
	movq	%rbx, %rdi
	call	_ZN19SpriteBatchRenderer13allocateSheetEii
	cmpq	$0, 8232(%rbx)
	je	.L391
	movq	%rbx, %rdi
	movq	%r12, %rsi
	movl	$6408, %r8d
	xorl	%ecx, %ecx
	xorl	%edx, %edx
	call	_ZN19SpriteBatchRenderer15pasteSheetImageERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiii
	movq	8232(%rbx), %rdi
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	jmp	_ZN14CollageTexture12uploadCanvasEv@PLT
	.p2align 4,,10
	.p2align 3
.L391:
	.cfi_restore_state
	addq	$8, %rsp
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE3481:
	.size	_ZN19SpriteBatchRenderer9loadSheetERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii, .-_ZN19SpriteBatchRenderer9loadSheetERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii
	.section	.text.unlikely
	.align 2
.LCOLDB29:
	.text
.LHOTB29:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer13setBrushIndexEi
	.type	_ZN19SpriteBatchRenderer13setBrushIndexEi, @function
_ZN19SpriteBatchRenderer13setBrushIndexEi:
.LFB3482:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3482
	cmpq	$0, 8232(%rdi)
	je	.L407
	movl	8288(%rdi), %ecx
	movl	%esi, %eax
	pxor	%xmm1, %xmm1
	pxor	%xmm2, %xmm2
	cltd
	pxor	%xmm0, %xmm0
	movss	8224(%rdi), %xmm3
	movl	%esi, (%rdi)
	idivl	%ecx
	cvtsi2ssl	%ecx, %xmm2
	cvtsi2ssl	%esi, %xmm0
	cvtsi2ssl	%eax, %xmm1
	mulss	%xmm1, %xmm2
	mulss	%xmm3, %xmm1
	subss	%xmm2, %xmm0
	mulss	%xmm3, %xmm0
	unpcklps	%xmm1, %xmm0
	movlps	%xmm0, 4(%rdi)
	ret
	.p2align 4,,10
	.p2align 3
.L407:
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	xorl	%edx, %edx
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$56, %rsp
	.cfi_def_cfa_offset 80
	leaq	16(%rsp), %rbp
	leaq	8(%rsp), %rsi
	movq	$32, 8(%rsp)
	movq	%rbp, %rdi
	leaq	32(%rsp), %rbx
	movq	%rbx, 16(%rsp)
.LEHB30:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE30:
	movq	8(%rsp), %rdx
	movdqa	.LC26(%rip), %xmm0
	movq	%rax, 16(%rsp)
	movq	%rdx, 32(%rsp)
	movups	%xmm0, (%rax)
	movdqa	.LC27(%rip), %xmm0
	movq	%rdx, 24(%rsp)
	movups	%xmm0, 16(%rax)
	movq	16(%rsp), %rax
	movb	$0, (%rax,%rdx)
	movq	24(%rsp), %rsi
	movq	16(%rsp), %rdi
.LEHB31:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE31:
	movq	16(%rsp), %rdi
	cmpq	%rbx, %rdi
	je	.L397
	movq	32(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L397:
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
.L402:
	.cfi_restore_state
	movq	%rax, %rbx
	jmp	.L401
	.section	.gcc_except_table
.LLSDA3482:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3482-.LLSDACSB3482
.LLSDACSB3482:
	.uleb128 .LEHB30-.LFB3482
	.uleb128 .LEHE30-.LEHB30
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB31-.LFB3482
	.uleb128 .LEHE31-.LEHB31
	.uleb128 .L402-.LFB3482
	.uleb128 0
.LLSDACSE3482:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3482
	.type	_ZN19SpriteBatchRenderer13setBrushIndexEi.cold, @function
_ZN19SpriteBatchRenderer13setBrushIndexEi.cold:
.LFSB3482:
.L401:
	.cfi_def_cfa_offset 80
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB32:
	call	_Unwind_Resume@PLT
.LEHE32:
	.cfi_endproc
.LFE3482:
	.section	.gcc_except_table
.LLSDAC3482:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3482-.LLSDACSBC3482
.LLSDACSBC3482:
	.uleb128 .LEHB32-.LCOLDB29
	.uleb128 .LEHE32-.LEHB32
	.uleb128 0
	.uleb128 0
.LLSDACSEC3482:
	.section	.text.unlikely
	.text
	.size	_ZN19SpriteBatchRenderer13setBrushIndexEi, .-_ZN19SpriteBatchRenderer13setBrushIndexEi
	.section	.text.unlikely
	.size	_ZN19SpriteBatchRenderer13setBrushIndexEi.cold, .-_ZN19SpriteBatchRenderer13setBrushIndexEi.cold
.LCOLDE29:
	.text
.LHOTE29:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer8setColorEiiii
	.type	_ZN19SpriteBatchRenderer8setColorEiiii, @function
_ZN19SpriteBatchRenderer8setColorEiiii:
.LFB3483:
	.cfi_startproc
	movd	%ecx, %xmm1
	movd	%r8d, %xmm2
	movd	%esi, %xmm0
	movd	%edx, %xmm3
	punpckldq	%xmm2, %xmm1
	punpckldq	%xmm3, %xmm0
	punpcklqdq	%xmm1, %xmm0
	movups	%xmm0, 12(%rdi)
	ret
	.cfi_endproc
.LFE3483:
	.size	_ZN19SpriteBatchRenderer8setColorEiiii, .-_ZN19SpriteBatchRenderer8setColorEiiii
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer13writeRingSlotEiPKfS1_S1_S1_
	.type	_ZN19SpriteBatchRenderer13writeRingSlotEiPKfS1_S1_S1_, @function
_ZN19SpriteBatchRenderer13writeRingSlotEiPKfS1_S1_S1_:
.LFB3485:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movslq	%esi, %rsi
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$56, %rsp
	.cfi_def_cfa_offset 80
	movq	8256(%rdi), %rax
	movq	%rdx, (%rsp)
	movq	%rsp, %rbx
	leaq	48(%rsp), %rbp
	movq	%r8, 8(%rsp)
	movq	%r8, 24(%rsp)
	movq	%r9, 32(%rsp)
	movq	%rcx, 16(%rsp)
	movq	%rcx, 40(%rsp)
	leaq	(%rsi,%rsi,8), %rcx
	leaq	(%rax,%rcx,8), %rcx
	.p2align 4,,10
	.p2align 3
.L410:
	movq	(%rbx), %rsi
	movq	%rcx, %rdi
	movl	$12, %edx
	addq	$8, %rbx
	call	memmove@PLT
	movq	%rax, %rcx
	addq	$12, %rcx
	cmpq	%rbx, %rbp
	jne	.L410
	addq	$56, %rsp
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE3485:
	.size	_ZN19SpriteBatchRenderer13writeRingSlotEiPKfS1_S1_S1_, .-_ZN19SpriteBatchRenderer13writeRingSlotEiPKfS1_S1_S1_
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer13writeDiscSlotEiiffff
	.type	_ZN19SpriteBatchRenderer13writeDiscSlotEiiffff, @function
_ZN19SpriteBatchRenderer13writeDiscSlotEiiffff:
.LFB3486:
	.cfi_startproc
	movq	%rdi, %rcx
	movslq	%edx, %rdi
	movaps	%xmm0, %xmm7
	leal	-1(%rdi), %edx
	testl	%edi, %edi
	jne	.L415
	movl	28(%rcx), %eax
	leal	-1(%rax), %edx
.L415:
	movq	8256(%rcx), %rax
	movslq	%esi, %rsi
	pxor	%xmm6, %xmm6
	movslq	%edx, %rdx
	leaq	(%rsi,%rsi,8), %rsi
	cvtss2sd	%xmm7, %xmm6
	leaq	32(%rcx,%rdx,8), %rdx
	movsd	.LC30(%rip), %xmm5
	leaq	(%rax,%rsi,8), %rax
	leaq	32(%rcx,%rdi,8), %rsi
	movss	(%rsi), %xmm4
	movss	4(%rsi), %xmm0
	movss	%xmm2, 8(%rax)
	mulss	%xmm3, %xmm4
	mulss	%xmm3, %xmm0
	cvtss2sd	%xmm4, %xmm4
	mulsd	%xmm5, %xmm4
	cvtss2sd	%xmm0, %xmm0
	mulsd	%xmm5, %xmm0
	addsd	%xmm6, %xmm4
	cvtsd2ss	%xmm4, %xmm4
	movss	%xmm4, (%rax)
	pxor	%xmm4, %xmm4
	cvtss2sd	%xmm1, %xmm4
	addsd	%xmm4, %xmm0
	cvtsd2ss	%xmm0, %xmm0
	movss	%xmm0, 4(%rax)
	movss	4(%rdx), %xmm0
	mulss	%xmm3, %xmm0
	mulss	(%rdx), %xmm3
	movss	%xmm2, 20(%rax)
	leaq	36(%rax), %rdx
	movss	%xmm7, 24(%rax)
	movss	%xmm1, 28(%rax)
	movss	%xmm2, 32(%rax)
	cvtss2sd	%xmm0, %xmm0
	mulsd	%xmm5, %xmm0
	cvtss2sd	%xmm3, %xmm3
	mulsd	%xmm5, %xmm3
	addsd	%xmm4, %xmm0
	addsd	%xmm6, %xmm3
	cvtsd2ss	%xmm0, %xmm0
	movss	%xmm0, 16(%rax)
	movdqu	16(%rax), %xmm7
	cvtsd2ss	%xmm3, %xmm3
	movss	%xmm3, 12(%rax)
	movdqu	(%rax), %xmm6
	movups	%xmm7, 52(%rax)
	movups	%xmm6, 36(%rax)
	movl	32(%rax), %eax
	movl	%eax, 32(%rdx)
	ret
	.cfi_endproc
.LFE3486:
	.size	_ZN19SpriteBatchRenderer13writeDiscSlotEiiffff, .-_ZN19SpriteBatchRenderer13writeDiscSlotEiiffff
	.section	.rodata.str1.1
.LC32:
	.string	"RENDER ERROR: Layer "
.LC33:
	.string	" over allocated! Max "
.LC34:
	.string	" sprites per layer!"
	.section	.text.unlikely
	.align 2
.LCOLDB47:
	.text
.LHOTB47:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer9addCircleEffffibi
	.type	_ZN19SpriteBatchRenderer9addCircleEffffibi, @function
_ZN19SpriteBatchRenderer9addCircleEffffibi:
.LFB3487:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3487
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	movl	%esi, %r8d
	movaps	%xmm0, %xmm5
	movl	%edx, %esi
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	movl	%edx, %r14d
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	movl	%ecx, %r13d
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$280, %rsp
	.cfi_def_cfa_offset 336
	cmpl	$-1, %ecx
	jne	.L417
	movl	8244(%rdi), %r13d
.L417:
	cmpq	$0, 8232(%rbx)
	je	.L545
	movl	8240(%rbx), %edx
	testl	%r13d, %r13d
	js	.L421
	cmpl	%edx, %r13d
	jge	.L421
	movq	8280(%rbx), %rax
	movslq	%r13d, %rbp
	movl	28(%rbx), %r11d
	movl	8248(%rbx), %edi
	leaq	0(,%rbp,4), %r10
	movl	(%rax,%rbp,4), %eax
	leal	(%rax,%r11), %edx
	cmpl	%edi, %edx
	jg	.L546
	movl	(%rbx), %ecx
	testl	%ecx, %ecx
	js	.L547
	movss	8228(%rbx), %xmm4
	movss	4(%rbx), %xmm0
	movss	8(%rbx), %xmm6
	addss	%xmm4, %xmm0
	testb	%sil, %sil
	je	.L493
	addss	%xmm4, %xmm6
	movaps	%xmm6, %xmm7
.L494:
	movaps	%xmm0, %xmm4
	unpcklps	%xmm7, %xmm0
	leaq	12(%rbx), %rcx
	movq	.LC31(%rip), %xmm7
	unpcklps	%xmm6, %xmm4
	movq	.LC35(%rip), %xmm12
	movq	.LC37(%rip), %xmm11
	leaq	192(%rsp), %r9
	movaps	%xmm4, %xmm6
	movq	.LC38(%rip), %xmm10
	movq	.LC39(%rip), %xmm9
	leaq	216(%rsp), %rbp
	movq	.LC40(%rip), %xmm8
	movlhps	%xmm4, %xmm6
	movaps	%xmm6, 224(%rsp)
	movaps	%xmm0, %xmm6
	movlhps	%xmm0, %xmm0
	movlhps	%xmm4, %xmm6
	movaps	%xmm0, 256(%rsp)
	movaps	%xmm6, 240(%rsp)
	movq	.LC36(%rip), %xmm6
.L495:
	movdqa	%xmm7, %xmm13
	addq	$8, %r9
	paddd	%xmm12, %xmm7
	movdqa	%xmm13, %xmm15
	movdqa	%xmm13, %xmm14
	movdqa	%xmm13, %xmm4
	pand	%xmm6, %xmm15
	paddd	%xmm11, %xmm14
	paddd	%xmm10, %xmm4
	pshufd	$0xe5, %xmm15, %xmm0
	movd	%xmm0, %edx
	movd	%xmm15, %r12d
	paddd	%xmm9, %xmm13
	movslq	%edx, %rdx
	movslq	%r12d, %r12
	movl	(%rcx,%rdx,4), %edx
	movd	(%rcx,%r12,4), %xmm0
	pand	%xmm6, %xmm14
	pand	%xmm6, %xmm4
	movd	%xmm14, %r12d
	pand	%xmm6, %xmm13
	movd	%edx, %xmm15
	movslq	%r12d, %r12
	punpckldq	%xmm15, %xmm0
	pshufd	$0xe5, %xmm14, %xmm15
	movd	%xmm15, %edx
	movd	(%rcx,%r12,4), %xmm14
	movslq	%edx, %rdx
	movd	%xmm4, %r12d
	pshufd	$0xe5, %xmm4, %xmm4
	movl	(%rcx,%rdx,4), %edx
	movslq	%r12d, %r12
	movd	%edx, %xmm15
	movd	%xmm4, %edx
	movd	(%rcx,%r12,4), %xmm4
	movd	%xmm13, %r12d
	punpckldq	%xmm15, %xmm14
	movslq	%edx, %rdx
	movdqa	%xmm0, %xmm15
	movslq	%r12d, %r12
	movl	(%rcx,%rdx,4), %edx
	punpcklwd	%xmm14, %xmm15
	punpcklwd	%xmm14, %xmm0
	pshufd	$0xe5, %xmm13, %xmm13
	pshufd	$78, %xmm15, %xmm15
	punpcklwd	%xmm15, %xmm0
	movd	%edx, %xmm15
	movd	%xmm13, %edx
	movd	(%rcx,%r12,4), %xmm13
	movslq	%edx, %rdx
	punpckldq	%xmm15, %xmm4
	pand	%xmm8, %xmm0
	movl	(%rcx,%rdx,4), %edx
	movdqa	%xmm4, %xmm14
	movd	%edx, %xmm15
	punpckldq	%xmm15, %xmm13
	punpcklwd	%xmm13, %xmm14
	punpcklwd	%xmm13, %xmm4
	pshufd	$78, %xmm14, %xmm14
	punpcklwd	%xmm14, %xmm4
	pand	%xmm8, %xmm4
	packuswb	%xmm4, %xmm0
	pshufd	$8, %xmm0, %xmm0
	movq	%xmm0, -8(%r9)
	cmpq	%r9, %rbp
	jne	.L495
	pxor	%xmm0, %xmm0
	movaps	%xmm3, %xmm6
	movaps	%xmm5, %xmm8
	movss	.LC41(%rip), %xmm9
	cvtsi2ssl	%r8d, %xmm0
	unpcklps	%xmm1, %xmm8
	subss	%xmm0, %xmm6
	movaps	%xmm0, %xmm7
	movss	.LC44(%rip), %xmm0
	addss	%xmm3, %xmm7
	movaps	%xmm6, %xmm4
	andps	%xmm0, %xmm4
	shufps	$0xe0, %xmm7, %xmm7
	ucomiss	%xmm4, %xmm9
	jbe	.L496
	cvttss2sil	%xmm6, %edx
	pxor	%xmm4, %xmm4
	andnps	%xmm6, %xmm0
	cvtsi2ssl	%edx, %xmm4
	movaps	%xmm4, %xmm6
	orps	%xmm0, %xmm6
.L496:
	shufps	$0xe0, %xmm6, %xmm6
	testb	%sil, %sil
	jne	.L497
	movsd	.LC30(%rip), %xmm10
	movslq	%r11d, %rdx
	cvtps2pd	%xmm8, %xmm9
	movss	%xmm2, 136(%rsp)
	movss	%xmm2, 168(%rsp)
	movq	24(%rbx,%rdx,8), %xmm0
	unpcklpd	%xmm10, %xmm10
	movaps	%xmm0, %xmm4
	mulps	%xmm7, %xmm4
	mulps	%xmm6, %xmm0
	cvtps2pd	%xmm4, %xmm4
	mulpd	%xmm10, %xmm4
	cvtps2pd	%xmm0, %xmm0
	mulpd	%xmm10, %xmm0
	addpd	%xmm9, %xmm4
	addpd	%xmm9, %xmm0
	cvtpd2ps	%xmm4, %xmm4
	movlps	%xmm4, 128(%rsp)
	cvtpd2ps	%xmm0, %xmm0
	movlps	%xmm0, 160(%rsp)
.L497:
	testl	%r11d, %r11d
	jle	.L530
	leaq	224(%rsp), %rbp
	xorl	%r12d, %r12d
	movq	%r10, %r15
	movl	%edi, %edx
	movq	%rbp, %rsi
	movl	%r13d, 8(%rsp)
	movq	%rbx, %rbp
	movq	%r12, %rbx
	movlps	%xmm8, 24(%rsp)
	movq	%rsi, %r12
	movlps	%xmm7, 32(%rsp)
	movlps	%xmm6, 40(%rsp)
	movss	%xmm5, 48(%rsp)
	movss	%xmm1, 56(%rsp)
	movss	%xmm3, 60(%rsp)
	jmp	.L501
	.p2align 4,,10
	.p2align 3
.L548:
	movss	60(%rsp), %xmm3
	movl	%ebx, %edx
	movl	%r13d, %esi
	movq	%rbp, %rdi
	movss	56(%rsp), %xmm1
	movss	48(%rsp), %xmm0
	call	_ZN19SpriteBatchRenderer13writeDiscSlotEiiffff
.L500:
	movslq	%r13d, %rax
	movdqa	(%r12), %xmm5
	addq	$1, %rbx
	leaq	(%rax,%rax,2), %rax
	movq	%rax, %rdx
	salq	$4, %rdx
	addq	8264(%rbp), %rdx
	movups	%xmm5, (%rdx)
	movdqa	16(%r12), %xmm7
	movups	%xmm7, 16(%rdx)
	movdqa	32(%r12), %xmm6
	movups	%xmm6, 32(%rdx)
	movq	8272(%rbp), %rdx
	movdqa	192(%rsp), %xmm5
	leaq	(%rdx,%rax,8), %rax
	movups	%xmm5, (%rax)
	movq	208(%rsp), %rdx
	movq	%rdx, 16(%rax)
	movq	8280(%rbp), %rdx
	addq	%r15, %rdx
	movl	(%rdx), %eax
	addl	$1, %eax
	movl	%eax, (%rdx)
	cmpl	%ebx, 28(%rbp)
	jle	.L530
	movl	8248(%rbp), %edx
.L501:
	movl	8(%rsp), %ecx
	imull	%ecx, %edx
	leal	(%rdx,%rax), %r13d
	testb	%r14b, %r14b
	jne	.L548
	movq	32(%rbp,%rbx,8), %xmm0
	leaq	64(%rsp), %rdx
	movl	%r13d, %esi
	movq	32(%rsp), %xmm4
	movq	40(%rsp), %xmm7
	leaq	96(%rsp), %rcx
	movq	24(%rsp), %xmm3
	leaq	160(%rsp), %r9
	mulps	%xmm0, %xmm4
	movq	%rbp, %rdi
	leaq	128(%rsp), %r8
	movss	%xmm2, 72(%rsp)
	mulps	%xmm7, %xmm0
	cvtps2pd	%xmm3, %xmm9
	movss	%xmm2, 104(%rsp)
	movss	%xmm2, 16(%rsp)
	cvtps2pd	%xmm4, %xmm4
	mulpd	.LC43(%rip), %xmm4
	cvtps2pd	%xmm0, %xmm0
	mulpd	.LC43(%rip), %xmm0
	addpd	%xmm9, %xmm4
	addpd	%xmm9, %xmm0
	cvtpd2ps	%xmm4, %xmm4
	movlps	%xmm4, 64(%rsp)
	cvtpd2ps	%xmm0, %xmm0
	movlps	%xmm0, 96(%rsp)
	call	_ZN19SpriteBatchRenderer13writeRingSlotEiPKfS1_S1_S1_
	movq	64(%rsp), %rdx
	movss	16(%rsp), %xmm2
	movq	%rdx, 128(%rsp)
	movl	72(%rsp), %edx
	movl	%edx, 136(%rsp)
	movq	96(%rsp), %rdx
	movq	%rdx, 160(%rsp)
	movl	104(%rsp), %edx
	movl	%edx, 168(%rsp)
	jmp	.L500
	.p2align 4,,10
	.p2align 3
.L421:
	leaq	224(%rsp), %rbp
	movl	%r13d, %esi
	movq	%rbp, %rdi
.LEHB33:
	call	_ZN12_GLOBAL__N_110bogusLayerEii
.LEHE33:
	movq	232(%rsp), %rsi
	movq	224(%rsp), %rdi
.LEHB34:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE34:
	movq	224(%rsp), %rdi
	leaq	240(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L530
.L542:
	movq	240(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L530:
	addq	$280, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	xorl	%eax, %eax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L545:
	.cfi_restore_state
	leaq	224(%rsp), %rbp
	leaq	192(%rsp), %rsi
	xorl	%edx, %edx
	movq	$32, 192(%rsp)
	movq	%rbp, %rdi
	leaq	240(%rsp), %rbx
	movq	%rbx, 224(%rsp)
.LEHB35:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE35:
	movq	192(%rsp), %rdx
	movdqa	.LC26(%rip), %xmm0
	movq	%rax, 224(%rsp)
	movq	%rdx, 240(%rsp)
	movups	%xmm0, (%rax)
	movdqa	.LC27(%rip), %xmm0
	movups	%xmm0, 16(%rax)
	movq	224(%rsp), %rax
	movq	%rdx, 232(%rsp)
	movb	$0, (%rax,%rdx)
	movq	232(%rsp), %rsi
	movq	224(%rsp), %rdi
.LEHB36:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE36:
.L544:
	movq	224(%rsp), %rdi
	cmpq	%rbx, %rdi
	jne	.L542
	jmp	.L530
	.p2align 4,,10
	.p2align 3
.L493:
	movss	8224(%rbx), %xmm7
	addss	%xmm6, %xmm7
	jmp	.L494
	.p2align 4,,10
	.p2align 3
.L546:
	movl	%edi, %ecx
	movl	%edi, %r14d
	shrl	$31, %ecx
	negl	%r14d
	cmovs	%edi, %r14d
	cmpl	$9, %r14d
	jbe	.L426
	cmpl	$99, %r14d
	jbe	.L427
	cmpl	$999, %r14d
	jbe	.L512
	movl	%r14d, %ebx
	cmpl	$9999, %r14d
	jbe	.L549
	movl	$5, %eax
	cmpq	$99999, %rbx
	jbe	.L435
	cmpq	$999999, %rbx
	jbe	.L550
	movl	$6, %r15d
	movl	$7, %eax
	cmpq	$9999999, %rbx
	jbe	.L434
	cmpq	$99999999, %rbx
	jbe	.L514
	cmpq	$999999999, %rbx
	jbe	.L515
	movl	$9, %r15d
.L436:
	leaq	160(%rsp), %rdi
	leaq	176(%rsp), %r12
	movq	%rdi, 16(%rsp)
	leal	1(%r15,%rcx), %esi
	movq	%r12, 160(%rsp)
.L540:
	movl	$45, %edx
	movl	%ecx, 8(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movl	8(%rsp), %ecx
	movq	%rbx, %rdi
	movzbl	%cl, %edx
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	addq	160(%rsp), %rdx
	jmp	.L439
	.p2align 4,,10
	.p2align 3
.L551:
	movl	%r14d, %edi
.L439:
	imulq	$1374389535, %rdi, %rdi
	movl	%r14d, %eax
	shrq	$37, %rdi
	imull	$100, %edi, %esi
	subl	%esi, %eax
	movl	%r14d, %esi
	movl	%edi, %r14d
	movl	%r15d, %edi
	addl	%eax, %eax
	leal	1(%rax), %r8d
	movzbl	(%rcx,%rax), %eax
	movzbl	(%rcx,%r8), %r8d
	movb	%r8b, (%rdx,%rdi)
	leal	-1(%r15), %edi
	subl	$2, %r15d
	movb	%al, (%rdx,%rdi)
	cmpl	$9999, %esi
	ja	.L551
	cmpl	$999, %esi
	jbe	.L438
.L511:
	addl	%r14d, %r14d
	leal	1(%r14), %eax
	movzbl	(%rcx,%r14), %r14d
	movzbl	(%rcx,%rax), %eax
	movb	%al, 1(%rdx)
.L440:
	movb	%r14b, (%rdx)
	movl	%r13d, %ebx
	cmpl	$9, %r13d
	jbe	.L441
	cmpl	$99, %r13d
	jbe	.L442
	cmpl	$999, %r13d
	jbe	.L516
	cmpl	$9999, %r13d
	jbe	.L552
	cmpq	$99999, %rbp
	jbe	.L553
	cmpq	$999999, %rbp
	jbe	.L554
	cmpq	$9999999, %rbp
	jbe	.L555
	cmpq	$99999999, %rbp
	jbe	.L518
	cmpq	$999999999, %rbp
	movl	$9, %ebp
	jbe	.L450
.L451:
	leaq	64(%rsp), %rdi
	leal	1(%rbp), %esi
	movl	$45, %edx
	leaq	80(%rsp), %r13
	movq	%rdi, 8(%rsp)
	movq	%r13, 64(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movq	64(%rsp), %rsi
.L447:
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	.p2align 4,,10
	.p2align 3
.L454:
	movl	%ebx, %edx
	movl	%ebx, %eax
	imulq	$1374389535, %rdx, %rdx
	shrq	$37, %rdx
	imull	$100, %edx, %edi
	subl	%edi, %eax
	movl	%ebx, %edi
	movl	%edx, %ebx
	movl	%ebp, %edx
	addl	%eax, %eax
	leal	1(%rax), %r8d
	movzbl	(%rcx,%rax), %eax
	movzbl	(%rcx,%r8), %r8d
	movb	%r8b, (%rsi,%rdx)
	leal	-1(%rbp), %edx
	subl	$2, %ebp
	movb	%al, (%rsi,%rdx)
	cmpl	$9999, %edi
	ja	.L454
	cmpl	$999, %edi
	jbe	.L453
.L510:
	addl	%ebx, %ebx
	leal	1(%rbx), %eax
	movzbl	(%rcx,%rbx), %ebx
	movzbl	(%rcx,%rax), %eax
	movb	%al, 1(%rsi)
.L455:
	movb	%bl, (%rsi)
	movq	8(%rsp), %rdi
	movl	$20, %r8d
	xorl	%edx, %edx
	leaq	.LC32(%rip), %rcx
	xorl	%esi, %esi
.LEHB37:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE37:
	leaq	112(%rsp), %r15
	movq	%rax, %rbx
	movq	%r15, 96(%rsp)
	movq	(%rax), %rax
	leaq	16(%rbx), %rbp
	movq	8(%rbx), %rdx
	cmpq	%rbp, %rax
	je	.L556
	movq	%rax, 96(%rsp)
	movq	16(%rbx), %rax
	movq	%rax, 112(%rsp)
.L458:
	movabsq	$4611686018427387903, %rax
	movq	%rdx, 104(%rsp)
	movq	$0, 8(%rbx)
	movb	$0, 16(%rbx)
	subq	104(%rsp), %rax
	cmpq	$20, %rax
	leaq	96(%rsp), %rax
	movq	%rbp, (%rbx)
	movq	%rax, 24(%rsp)
	jbe	.L557
	movl	$21, %edx
	leaq	.LC33(%rip), %rsi
	movq	%rax, %rdi
.LEHB38:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE38:
	leaq	144(%rsp), %rbp
	movq	%rax, %rbx
	movq	%rbp, 128(%rsp)
	movq	(%rax), %rax
	leaq	16(%rbx), %r14
	movq	8(%rbx), %rdx
	cmpq	%r14, %rax
	je	.L558
	movq	%rax, 128(%rsp)
	movq	16(%rbx), %rax
	movq	%rax, 144(%rsp)
.L463:
	movq	%rdx, 136(%rsp)
	movb	$0, 16(%rbx)
	movq	$0, 8(%rbx)
	movq	136(%rsp), %r8
	movq	%r14, (%rbx)
	movq	168(%rsp), %rdx
	movq	128(%rsp), %rdi
	leaq	(%r8,%rdx), %rcx
	cmpq	%rbp, %rdi
	je	.L559
	movq	160(%rsp), %rax
	movq	%rax, %rsi
	cmpq	%rcx, 144(%rsp)
	jnb	.L466
	cmpq	%r12, %rax
	je	.L521
.L467:
	movq	176(%rsp), %rsi
.L468:
	cmpq	%rcx, %rsi
	jnb	.L469
	movq	%rax, %rsi
.L466:
	movabsq	$4611686018427387903, %rax
	leaq	128(%rsp), %rbx
	subq	%r8, %rax
	cmpq	%rdx, %rax
	jb	.L560
	movq	%rbx, %rdi
.LEHB39:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE39:
	leaq	208(%rsp), %r14
	movq	%rax, %rbx
	movq	%r14, 192(%rsp)
	movq	(%rax), %rax
	leaq	16(%rbx), %rcx
	movq	8(%rbx), %rdx
	cmpq	%rcx, %rax
	je	.L561
	movq	%rax, 192(%rsp)
	movq	16(%rbx), %rax
	movq	%rax, 208(%rsp)
.L478:
	movq	%rdx, 200(%rsp)
	movq	%rcx, (%rbx)
	movq	$0, 8(%rbx)
	movb	$0, 16(%rbx)
.L474:
	movabsq	$4611686018427387903, %rax
	subq	200(%rsp), %rax
	cmpq	$18, %rax
	leaq	192(%rsp), %rax
	movq	%rax, 32(%rsp)
	jbe	.L562
	movl	$19, %edx
	leaq	.LC34(%rip), %rsi
	movq	%rax, %rdi
.LEHB40:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
.LEHE40:
	leaq	240(%rsp), %rbx
	movq	%rax, %rcx
	movq	%rbx, 224(%rsp)
	movq	(%rax), %rax
	leaq	16(%rcx), %rsi
	movq	8(%rcx), %rdx
	cmpq	%rsi, %rax
	je	.L563
	movq	%rax, 224(%rsp)
	movq	16(%rcx), %rax
	movq	%rax, 240(%rsp)
.L483:
	movq	%rdx, 232(%rsp)
	movq	%rsi, (%rcx)
	movb	$0, 16(%rcx)
	movq	224(%rsp), %rdi
	movq	$0, 8(%rcx)
	movq	232(%rsp), %rsi
.LEHB41:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE41:
	movq	224(%rsp), %rdi
	cmpq	%rbx, %rdi
	je	.L485
	movq	240(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L485:
	movq	192(%rsp), %rdi
	cmpq	%r14, %rdi
	je	.L486
	movq	208(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L486:
	movq	128(%rsp), %rdi
	cmpq	%rbp, %rdi
	je	.L487
	movq	144(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L487:
	movq	96(%rsp), %rdi
	cmpq	%r15, %rdi
	je	.L488
	movq	112(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L488:
	movq	64(%rsp), %rdi
	cmpq	%r13, %rdi
	je	.L489
	movq	80(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L489:
	movq	160(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L530
	movq	176(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L530
.L547:
	leaq	224(%rsp), %rbp
	leaq	192(%rsp), %rsi
	xorl	%edx, %edx
	movq	$35, 192(%rsp)
	movq	%rbp, %rdi
	leaq	240(%rsp), %rbx
	movq	%rbx, 224(%rsp)
.LEHB42:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE42:
	movq	192(%rsp), %rdx
	movdqa	.LC45(%rip), %xmm0
	movq	%rax, 224(%rsp)
	movq	%rdx, 240(%rsp)
	movups	%xmm0, (%rax)
	movdqa	.LC46(%rip), %xmm0
	movups	%xmm0, 16(%rax)
	movl	$1684372073, 31(%rax)
	movq	%rdx, 232(%rsp)
	movb	$0, (%rax,%rdx)
	movq	232(%rsp), %rsi
	movq	224(%rsp), %rdi
.LEHB43:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE43:
	jmp	.L544
.L512:
	movl	$2, %r15d
	movl	$3, %eax
	movl	%r14d, %ebx
.L434:
	leaq	160(%rsp), %rdi
	leaq	176(%rsp), %r12
	movq	%rdi, 16(%rsp)
	leal	(%rax,%rcx), %esi
	movq	%r12, 160(%rsp)
	jmp	.L540
.L426:
	leaq	160(%rsp), %rdi
	leal	1(%rcx), %esi
	movl	%ecx, 8(%rsp)
	movl	$45, %edx
	leaq	176(%rsp), %r12
	movq	%rdi, 16(%rsp)
	movq	%r12, 160(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movl	8(%rsp), %ecx
	movzbl	%cl, %edx
	addq	160(%rsp), %rdx
.L438:
	addl	$48, %r14d
	jmp	.L440
.L441:
	leaq	64(%rsp), %rdi
	movl	$1, %esi
	leaq	80(%rsp), %r13
	movl	$45, %edx
	movq	%rdi, 8(%rsp)
	movq	%r13, 64(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movq	64(%rsp), %rsi
.L453:
	addl	$48, %ebx
	jmp	.L455
.L556:
	movq	%rdx, %rax
	addq	$1, %rax
	je	.L458
	movq	%rax, %rdx
	movq	%rbp, %rsi
	movq	%r15, %rdi
	call	memcpy@PLT
	movq	8(%rbx), %rdx
	jmp	.L458
.L558:
	movq	%rdx, %rax
	addq	$1, %rax
	je	.L463
	movq	%rax, %rdx
	movq	%r14, %rsi
	movq	%rbp, %rdi
	call	memcpy@PLT
	movq	8(%rbx), %rdx
	jmp	.L463
.L563:
	movq	%rdx, %rax
	addq	$1, %rax
	je	.L483
	movq	%rax, %rdx
	movq	%rbx, %rdi
	movq	%rcx, 48(%rsp)
	movq	%rsi, 40(%rsp)
	call	memcpy@PLT
	movq	48(%rsp), %rcx
	movq	40(%rsp), %rsi
	movq	8(%rcx), %rdx
	jmp	.L483
.L515:
	movl	$9, %eax
.L435:
	leal	-1(%rax), %r15d
	jmp	.L434
.L561:
	movq	%rdx, %rax
	addq	$1, %rax
	je	.L478
	movq	%rax, %rdx
	movq	%rcx, %rsi
	movq	%r14, %rdi
	movq	%rcx, 32(%rsp)
	call	memcpy@PLT
	movq	8(%rbx), %rdx
	movq	32(%rsp), %rcx
	jmp	.L478
.L553:
	movl	$5, %ebp
.L450:
	movl	%ebp, %esi
	subl	$1, %ebp
.L449:
	leaq	64(%rsp), %rdi
	leaq	80(%rsp), %r13
	movl	$45, %edx
	movq	%rdi, 8(%rsp)
	movq	%r13, 64(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movq	64(%rsp), %rsi
	jmp	.L447
.L514:
	movl	$7, %r15d
	movl	$8, %eax
	jmp	.L434
.L518:
	movl	$7, %ebp
	movl	$8, %esi
	jmp	.L449
.L469:
	movq	%rdi, %rcx
	movq	16(%rsp), %rdi
	xorl	%edx, %edx
	xorl	%esi, %esi
	leaq	128(%rsp), %rbx
.LEHB44:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE44:
	leaq	208(%rsp), %r14
	leaq	16(%rax), %rcx
	movq	%rax, %rbx
	movq	%r14, 192(%rsp)
	movq	(%rax), %rdx
	movq	8(%rax), %rax
	cmpq	%rcx, %rdx
	je	.L564
	movq	%rdx, 192(%rsp)
	movq	16(%rbx), %rdx
	movq	%rdx, 208(%rsp)
.L472:
	movq	%rax, 200(%rsp)
	movq	%rcx, (%rbx)
	movq	$0, 8(%rbx)
	movb	$0, 16(%rbx)
	jmp	.L474
.L555:
	movl	$6, %ebp
	movl	$7, %esi
	jmp	.L449
.L559:
	movq	160(%rsp), %rsi
	movq	%rsi, %rax
	cmpq	$15, %rcx
	jbe	.L466
	cmpq	%r12, %rsi
	jne	.L467
	jmp	.L466
.L521:
	movl	$15, %esi
	jmp	.L468
.L564:
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L472
	movq	%rcx, %rsi
	movq	%r14, %rdi
	movq	%rcx, 32(%rsp)
	call	memcpy@PLT
	movq	8(%rbx), %rax
	movq	32(%rsp), %rcx
	jmp	.L472
.L552:
	movl	$3, %ebp
	movl	$4, %esi
	jmp	.L449
.L516:
	movl	$2, %ebp
	movl	$3, %esi
	jmp	.L449
.L442:
	leaq	64(%rsp), %rdi
	movl	$2, %esi
	leaq	80(%rsp), %r13
	movl	$45, %edx
	movq	%rdi, 8(%rsp)
	movq	%r13, 64(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movq	64(%rsp), %rsi
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	jmp	.L510
.L549:
	movl	$3, %r15d
	movl	$4, %eax
	jmp	.L434
.L427:
	leaq	160(%rsp), %rdi
	leal	2(%rcx), %esi
	movl	%ecx, 8(%rsp)
	movl	$45, %edx
	leaq	176(%rsp), %r12
	movq	%rdi, 16(%rsp)
	movq	%r12, 160(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEmc@PLT
	movl	8(%rsp), %ecx
	movzbl	%cl, %edx
	leaq	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits(%rip), %rcx
	addq	160(%rsp), %rdx
	jmp	.L511
.L550:
	movl	$5, %r15d
	jmp	.L436
.L554:
	movl	$5, %ebp
	jmp	.L451
.L557:
	leaq	.LC1(%rip), %rdi
.LEHB45:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE45:
.L560:
	leaq	.LC1(%rip), %rdi
.LEHB46:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE46:
.L562:
	leaq	.LC1(%rip), %rdi
.LEHB47:
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE47:
.L526:
	movq	%rax, %rbp
	jmp	.L506
.L527:
	movq	%rax, %rbx
	jmp	.L505
.L524:
	movq	%rax, %rbx
	jmp	.L508
.L522:
	movq	%rax, %rbx
	jmp	.L502
.L528:
	movq	%rax, %rbx
	jmp	.L504
.L529:
	movq	%rax, %rbx
	jmp	.L509
.L525:
	movq	%rax, %rbx
	jmp	.L507
.L523:
	movq	%rax, %rbx
	jmp	.L503
	.section	.gcc_except_table
.LLSDA3487:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3487-.LLSDACSB3487
.LLSDACSB3487:
	.uleb128 .LEHB33-.LFB3487
	.uleb128 .LEHE33-.LEHB33
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB34-.LFB3487
	.uleb128 .LEHE34-.LEHB34
	.uleb128 .L523-.LFB3487
	.uleb128 0
	.uleb128 .LEHB35-.LFB3487
	.uleb128 .LEHE35-.LEHB35
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB36-.LFB3487
	.uleb128 .LEHE36-.LEHB36
	.uleb128 .L522-.LFB3487
	.uleb128 0
	.uleb128 .LEHB37-.LFB3487
	.uleb128 .LEHE37-.LEHB37
	.uleb128 .L524-.LFB3487
	.uleb128 0
	.uleb128 .LEHB38-.LFB3487
	.uleb128 .LEHE38-.LEHB38
	.uleb128 .L525-.LFB3487
	.uleb128 0
	.uleb128 .LEHB39-.LFB3487
	.uleb128 .LEHE39-.LEHB39
	.uleb128 .L526-.LFB3487
	.uleb128 0
	.uleb128 .LEHB40-.LFB3487
	.uleb128 .LEHE40-.LEHB40
	.uleb128 .L527-.LFB3487
	.uleb128 0
	.uleb128 .LEHB41-.LFB3487
	.uleb128 .LEHE41-.LEHB41
	.uleb128 .L528-.LFB3487
	.uleb128 0
	.uleb128 .LEHB42-.LFB3487
	.uleb128 .LEHE42-.LEHB42
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB43-.LFB3487
	.uleb128 .LEHE43-.LEHB43
	.uleb128 .L529-.LFB3487
	.uleb128 0
	.uleb128 .LEHB44-.LFB3487
	.uleb128 .LEHE44-.LEHB44
	.uleb128 .L526-.LFB3487
	.uleb128 0
	.uleb128 .LEHB45-.LFB3487
	.uleb128 .LEHE45-.LEHB45
	.uleb128 .L525-.LFB3487
	.uleb128 0
	.uleb128 .LEHB46-.LFB3487
	.uleb128 .LEHE46-.LEHB46
	.uleb128 .L526-.LFB3487
	.uleb128 0
	.uleb128 .LEHB47-.LFB3487
	.uleb128 .LEHE47-.LEHB47
	.uleb128 .L527-.LFB3487
	.uleb128 0
.LLSDACSE3487:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3487
	.type	_ZN19SpriteBatchRenderer9addCircleEffffibi.cold, @function
_ZN19SpriteBatchRenderer9addCircleEffffibi.cold:
.LFSB3487:
.L504:
	.cfi_def_cfa_offset 336
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	leaq	224(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L505:
	movq	32(%rsp), %rdi
	movq	%rbx, %rbp
	leaq	128(%rsp), %rbx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L506:
	movq	%rbx, %rdi
	movq	%rbp, %rbx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L507:
	movq	24(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L508:
	movq	8(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	16(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB48:
	call	_Unwind_Resume@PLT
.L503:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L502:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L509:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE48:
	.cfi_endproc
.LFE3487:
	.section	.gcc_except_table
.LLSDAC3487:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3487-.LLSDACSBC3487
.LLSDACSBC3487:
	.uleb128 .LEHB48-.LCOLDB47
	.uleb128 .LEHE48-.LEHB48
	.uleb128 0
	.uleb128 0
.LLSDACSEC3487:
	.section	.text.unlikely
	.text
	.size	_ZN19SpriteBatchRenderer9addCircleEffffibi, .-_ZN19SpriteBatchRenderer9addCircleEffffibi
	.section	.text.unlikely
	.size	_ZN19SpriteBatchRenderer9addCircleEffffibi.cold, .-_ZN19SpriteBatchRenderer9addCircleEffffibi.cold
.LCOLDE47:
	.text
.LHOTE47:
	.section	.text.unlikely
	.align 2
.LCOLDB48:
	.text
.LHOTB48:
	.align 2
	.p2align 4
	.globl	_ZN19SpriteBatchRenderer10drawLayersEii
	.type	_ZN19SpriteBatchRenderer10drawLayersEii, @function
_ZN19SpriteBatchRenderer10drawLayersEii:
.LFB3488:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3488
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	movq	%rdi, %r13
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	movl	%edx, %ebp
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	movl	%esi, %ebx
	subq	$48, %rsp
	.cfi_def_cfa_offset 96
	cmpl	$-1, %edx
	jne	.L566
	movl	8240(%rdi), %eax
	leal	-1(%rax), %ebp
.L566:
	cmpq	$0, 8232(%r13)
	je	.L587
	movl	8240(%r13), %edx
	testl	%ebx, %ebx
	js	.L570
	cmpl	%edx, %ebx
	jl	.L588
.L570:
	leaq	16(%rsp), %rbp
	movl	%ebx, %esi
	movq	%rbp, %rdi
.LEHB49:
	call	_ZN12_GLOBAL__N_110bogusLayerEii
.LEHE49:
	movq	24(%rsp), %rsi
	movq	16(%rsp), %rdi
.LEHB50:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE50:
	movq	16(%rsp), %rdi
	leaq	32(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L565
.L586:
	movq	32(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L565:
	addq	$48, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 48
	popq	%rbx
	.cfi_def_cfa_offset 40
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L588:
	.cfi_restore_state
	testl	%ebp, %ebp
	js	.L579
	cmpl	%edx, %ebp
	jge	.L579
	movl	$32884, %edi
	movslq	%ebx, %r12
	leal	1(%rbp), %r14d
.LEHB51:
	call	glEnableClientState@PLT
	movl	$32886, %edi
	salq	$2, %r12
	call	glEnableClientState@PLT
	movl	$32888, %edi
	call	glEnableClientState@PLT
	movq	8256(%r13), %rcx
	xorl	%edx, %edx
	movl	$5126, %esi
	movl	$3, %edi
	call	glVertexPointer@PLT
	movq	8272(%r13), %rcx
	xorl	%edx, %edx
	movl	$5121, %esi
	movl	$4, %edi
	call	glColorPointer@PLT
	movq	8264(%r13), %rcx
	xorl	%edx, %edx
	movl	$5126, %esi
	movl	$2, %edi
	call	glTexCoordPointer@PLT
	movq	8232(%r13), %rdi
	call	_ZN2tk7Texture4bindEv@PLT
	cmpl	%ebx, %ebp
	jl	.L575
	.p2align 4,,10
	.p2align 3
.L574:
	movq	8280(%r13), %rax
	movl	(%rax,%r12), %eax
	testl	%eax, %eax
	jle	.L573
	leal	(%rax,%rax,2), %edx
	movl	8248(%r13), %eax
	movl	$4, %edi
	addl	%edx, %edx
	imull	%ebx, %eax
	leal	(%rax,%rax,2), %esi
	addl	%esi, %esi
	call	glDrawArrays@PLT
.L573:
	addl	$1, %ebx
	addq	$4, %r12
	cmpl	%r14d, %ebx
	jne	.L574
.L575:
	movq	8232(%r13), %rdi
	call	_ZN2tk7Texture6unbindEv@PLT
	movl	$32884, %edi
	call	glDisableClientState@PLT
	movl	$32886, %edi
	call	glDisableClientState@PLT
	addq	$48, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 48
	movl	$32888, %edi
	popq	%rbx
	.cfi_def_cfa_offset 40
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	jmp	glDisableClientState@PLT
	.p2align 4,,10
	.p2align 3
.L579:
	.cfi_restore_state
	movl	%ebp, %ebx
	jmp	.L570
	.p2align 4,,10
	.p2align 3
.L587:
	leaq	16(%rsp), %rbp
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	movq	$32, 8(%rsp)
	movq	%rbp, %rdi
	leaq	32(%rsp), %rbx
	movq	%rbx, 16(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE51:
	movq	8(%rsp), %rdx
	movdqa	.LC26(%rip), %xmm0
	movq	%rax, 16(%rsp)
	movq	%rdx, 32(%rsp)
	movups	%xmm0, (%rax)
	movdqa	.LC27(%rip), %xmm0
	movups	%xmm0, 16(%rax)
	movq	16(%rsp), %rax
	movq	%rdx, 24(%rsp)
	movb	$0, (%rax,%rdx)
	movq	24(%rsp), %rsi
	movq	16(%rsp), %rdi
.LEHB52:
	call	_ZN12_GLOBAL__N_111renderErrorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.isra.0
.LEHE52:
	movq	16(%rsp), %rdi
	cmpq	%rbx, %rdi
	jne	.L586
	jmp	.L565
.L580:
	movq	%rax, %rbx
	jmp	.L577
.L581:
	movq	%rax, %rbx
	jmp	.L577
	.section	.gcc_except_table
.LLSDA3488:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3488-.LLSDACSB3488
.LLSDACSB3488:
	.uleb128 .LEHB49-.LFB3488
	.uleb128 .LEHE49-.LEHB49
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB50-.LFB3488
	.uleb128 .LEHE50-.LEHB50
	.uleb128 .L581-.LFB3488
	.uleb128 0
	.uleb128 .LEHB51-.LFB3488
	.uleb128 .LEHE51-.LEHB51
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB52-.LFB3488
	.uleb128 .LEHE52-.LEHB52
	.uleb128 .L580-.LFB3488
	.uleb128 0
.LLSDACSE3488:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3488
	.type	_ZN19SpriteBatchRenderer10drawLayersEii.cold, @function
_ZN19SpriteBatchRenderer10drawLayersEii.cold:
.LFSB3488:
.L577:
	.cfi_def_cfa_offset 96
	.cfi_offset 3, -48
	.cfi_offset 6, -40
	.cfi_offset 12, -32
	.cfi_offset 13, -24
	.cfi_offset 14, -16
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB53:
	call	_Unwind_Resume@PLT
.LEHE53:
	.cfi_endproc
.LFE3488:
	.section	.gcc_except_table
.LLSDAC3488:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3488-.LLSDACSBC3488
.LLSDACSBC3488:
	.uleb128 .LEHB53-.LCOLDB48
	.uleb128 .LEHE53-.LEHB53
	.uleb128 0
	.uleb128 0
.LLSDACSEC3488:
	.section	.text.unlikely
	.text
	.size	_ZN19SpriteBatchRenderer10drawLayersEii, .-_ZN19SpriteBatchRenderer10drawLayersEii
	.section	.text.unlikely
	.size	_ZN19SpriteBatchRenderer10drawLayersEii.cold, .-_ZN19SpriteBatchRenderer10drawLayersEii.cold
.LCOLDE48:
	.text
.LHOTE48:
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.type	_GLOBAL__sub_I__ZN19SpriteBatchRendererC2Eiiii, @function
_GLOBAL__sub_I__ZN19SpriteBatchRendererC2Eiiii:
.LFB4403:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	_ZStL8__ioinit(%rip), %rbx
	movq	%rbx, %rdi
	call	_ZNSt8ios_base4InitC1Ev@PLT
	movq	_ZNSt8ios_base4InitD1Ev@GOTPCREL(%rip), %rdi
	movq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 8
	leaq	__dso_handle(%rip), %rdx
	jmp	__cxa_atexit@PLT
	.cfi_endproc
.LFE4403:
	.size	_GLOBAL__sub_I__ZN19SpriteBatchRendererC2Eiiii, .-_GLOBAL__sub_I__ZN19SpriteBatchRendererC2Eiiii
	.section	.init_array,"aw"
	.align 8
	.quad	_GLOBAL__sub_I__ZN19SpriteBatchRendererC2Eiiii
	.weak	_ZTS14CollageTexture
	.section	.rodata._ZTS14CollageTexture,"aG",@progbits,_ZTS14CollageTexture,comdat
	.align 16
	.type	_ZTS14CollageTexture, @object
	.size	_ZTS14CollageTexture, 17
_ZTS14CollageTexture:
	.string	"14CollageTexture"
	.weak	_ZTI14CollageTexture
	.section	.data.rel.ro._ZTI14CollageTexture,"awG",@progbits,_ZTI14CollageTexture,comdat
	.align 8
	.type	_ZTI14CollageTexture, @object
	.size	_ZTI14CollageTexture, 24
_ZTI14CollageTexture:
	.quad	_ZTVN10__cxxabiv120__si_class_type_infoE+16
	.quad	_ZTS14CollageTexture
	.quad	_ZTIN2tk7TextureE
	.weak	_ZTV14CollageTexture
	.section	.data.rel.ro._ZTV14CollageTexture,"awG",@progbits,_ZTV14CollageTexture,comdat
	.align 8
	.type	_ZTV14CollageTexture, @object
	.size	_ZTV14CollageTexture, 128
_ZTV14CollageTexture:
	.quad	0
	.quad	_ZTI14CollageTexture
	.quad	_ZN14CollageTextureD1Ev
	.quad	_ZN14CollageTextureD0Ev
	.quad	_ZN2tk7Texture4drawEff
	.quad	_ZN2tk7Texture4drawEffff
	.quad	_ZN2tk7Texture4drawERKNS_5Vec3fE
	.quad	_ZN2tk7Texture4drawERKNS_9RectangleE
	.quad	_ZNK2tk7Texture9getHeightEv
	.quad	_ZNK2tk7Texture8getWidthEv
	.quad	_ZN2tk7Texture16setAnchorPercentEff
	.quad	_ZN2tk7Texture14setAnchorPointEff
	.quad	_ZN2tk7Texture11resetAnchorEv
	.quad	_ZN2tk7Texture8allocateERKNS_11TextureDataE
	.quad	_ZN2tk7Texture8allocateEiii
	.quad	_ZN2tk7Texture8allocateEiiib
	.weak	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits
	.section	.rodata._ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits,"aG",@progbits,_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits,comdat
	.align 32
	.type	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits, @gnu_unique_object
	.size	_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits, 201
_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits:
	.string	"00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899"
	.local	_ZStL8__ioinit
	.comm	_ZStL8__ioinit,1,1
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC5:
	.long	1003032539
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC6:
	.long	1413754136
	.long	1075388923
	.align 8
.LC8:
	.long	1065353216
	.long	0
	.section	.rodata.cst16,"aM",@progbits,16
	.align 16
.LC11:
	.long	255
	.long	255
	.long	255
	.long	255
	.section	.rodata.cst4
	.align 4
.LC18:
	.long	1056964608
	.section	.rodata.cst8
	.align 8
.LC19:
	.long	6408
	.long	5121
	.section	.rodata.cst16
	.align 16
.LC20:
	.quad	7214894624990454115
	.quad	7809558848819328367
	.align 16
.LC21:
	.quad	5989899054927277932
	.quad	8386056984652771952
	.align 16
.LC22:
	.quad	8243105118280640611
	.quad	8463521976334447205
	.align 16
.LC23:
	.quad	7018134685719029106
	.quad	8241980309258659187
	.align 16
.LC24:
	.quad	7310034288272299122
	.quad	8391176327731882280
	.align 16
.LC26:
	.quad	4981071645323969874
	.quad	8020383421254554194
	.align 16
.LC27:
	.quad	7310034288272307232
	.quad	2406159582728514592
	.set	.LC30,.LC43
	.section	.rodata.cst8
	.align 8
.LC31:
	.long	0
	.long	1
	.align 8
.LC35:
	.long	8
	.long	8
	.align 8
.LC36:
	.long	3
	.long	3
	.align 8
.LC37:
	.long	2
	.long	2
	.align 8
.LC38:
	.long	4
	.long	4
	.align 8
.LC39:
	.long	6
	.long	6
	.align 8
.LC40:
	.value	255
	.value	255
	.value	255
	.value	255
	.section	.rodata.cst4
	.align 4
.LC41:
	.long	1258291200
	.section	.rodata.cst16
	.align 16
.LC43:
	.long	0
	.long	1071644672
	.long	0
	.long	1071644672
	.section	.rodata.cst4
	.align 4
.LC44:
	.long	2147483647
	.section	.rodata.cst16
	.align 16
.LC45:
	.quad	4981071645323969874
	.quad	8242185702902551122
	.align 16
.LC46:
	.quad	2338616625292931957
	.quad	7596553777019711081
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
